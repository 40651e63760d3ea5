# The hub: sign-in, home menu, avatars, popups and lists over the real engine and a fake platform.
add_library(pf_hub_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/fake_platform.cpp)
target_include_directories(pf_hub_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pf_hub_test_support PUBLIC pf_hub GTest::gtest fmt::fmt)
target_compile_options(pf_hub_test_support PRIVATE ${PF_WARNINGS})
pf_test(hub_tests
  SOURCES hub/sign_in_test.cpp hub/menu_test.cpp hub/widgets_test.cpp hub/services_test.cpp hub/faults_test.cpp
          hub/refusals_test.cpp
  DEPS pf_hub pf_hub_test_support)
target_compile_definitions(hub_tests PRIVATE PF_TEST_ASSETS="${PROJECT_SOURCE_DIR}/assets")

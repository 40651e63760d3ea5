# The local platform server: its rules as plain unit tests, and REST and channels over loopback sockets.
add_library(pf_server_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/support/clients.cpp ${CMAKE_CURRENT_LIST_DIR}/support/test_server.cpp)
target_include_directories(pf_server_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_compile_options(pf_server_test_support PRIVATE ${PF_WARNINGS})
target_compile_definitions(pf_server_test_support PRIVATE PF_SOURCE_ROOT="${PROJECT_SOURCE_DIR}")
target_link_libraries(pf_server_test_support PUBLIC pf_server_lib Boost::json)

pf_test(server_rest_tests SOURCES server/rest_test.cpp DEPS pf_server_test_support)
pf_test(server_rules_tests SOURCES server/rules_test.cpp DEPS pf_server_test_support)
pf_test(server_store_tests SOURCES server/store_test.cpp DEPS pf_server_test_support)
pf_test(server_realtime_tests SOURCES server/realtime_test.cpp DEPS pf_server_test_support LABELS tsan)
pf_test(server_binary_tests SOURCES server/binary_test.cpp DEPS pf_server_test_support)
target_compile_definitions(server_binary_tests PRIVATE PF_SERVER_BINARY="$<TARGET_FILE:pitchfall-server>")
add_dependencies(server_binary_tests pitchfall-server)

# The app foundation, through the real engine on a stepped clock.
pf_test(foundation_core_tests
  SOURCES foundation/utils_test.cpp foundation/navigation_test.cpp foundation/timers_test.cpp
  DEPS pf_foundation)
pf_test(foundation_lists_tests SOURCES foundation/lists_test.cpp DEPS pf_foundation)
pf_test(foundation_effects_tests SOURCES foundation/effects_test.cpp DEPS pf_foundation)
pf_test(foundation_widgets_tests SOURCES foundation/widgets_test.cpp foundation/kit_test.cpp
        foundation/page_parts_test.cpp DEPS pf_foundation)
pf_test(foundation_screens_tests SOURCES foundation/localization_test.cpp foundation/shell_test.cpp DEPS pf_foundation)
pf_test(foundation_toolbox_tests SOURCES foundation/files_test.cpp foundation/context_test.cpp DEPS pf_foundation)
pf_test(foundation_wheel_tests SOURCES foundation/wheel_test.cpp DEPS pf_foundation)

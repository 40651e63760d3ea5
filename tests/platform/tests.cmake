# The platform client.
pf_test(platform_phoenix_tests
  SOURCES platform/phoenix/frames_test.cpp platform/phoenix/socket_test.cpp platform/phoenix/cassette_test.cpp
          platform/listeners_test.cpp
  DEPS pf_platform
  LABELS tsan)
pf_test(platform_realtime_tests
  SOURCES platform/realtime/parser_test.cpp platform/realtime/manager_test.cpp
  DEPS pf_platform
  LABELS tsan)
pf_test(platform_rest_tests
  SOURCES platform/rest/api_client_test.cpp platform/rest/facade_test.cpp
  DEPS pf_platform)
pf_test(platform_session_tests
  SOURCES platform/session/session_test.cpp
  DEPS pf_platform)
pf_test(platform_loopback_tests
  SOURCES platform/phoenix/loopback_test.cpp
  DEPS pf_platform pf_test_servers
  LABELS tsan)

#pragma once
// The real HTTP backend over libcurl. Connections are kept and reused between requests; certificates are
// checked against the system's trust store (and an extra CA file when given), host name included.
#include <chrono>
#include <memory>
#include <string>

#include "engine/net/http.h"

namespace engine::net {

struct CurlHttpOptions {
  // A PEM file of CA certificates trusted in addition to the system's (tests use their own CA).
  std::string caFile;
  std::chrono::milliseconds connectTimeout{5000};
  std::chrono::milliseconds totalTimeout{15000};
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(CurlHttpOptions options = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpResponse Send(const HttpRequest& request) override;

 private:
  struct Pool;
  CurlHttpOptions options_;
  std::unique_ptr<Pool> pool_;
};

}  // namespace engine::net

#pragma once
// The real HTTP backend, over Beast (which the WebSocket client links already). Connections are kept and
// reused between requests; certificates are checked against the system's trust store (and an extra CA file
// when given), host name included.
#include <chrono>
#include <memory>
#include <string>

#include "engine/net/http.h"

namespace engine::net {

struct HttpClientOptions {
  // A PEM file of CA certificates trusted in addition to the system's (tests use their own CA).
  std::string caFile;
  // For the name look-up, the connection and the TLS handshake together.
  std::chrono::milliseconds connectTimeout{5000};
  // For the whole request, connecting included.
  std::chrono::milliseconds totalTimeout{15000};
};

class BeastHttpClient final : public HttpClient {
 public:
  explicit BeastHttpClient(HttpClientOptions options = {});
  ~BeastHttpClient() override;
  BeastHttpClient(const BeastHttpClient&) = delete;
  BeastHttpClient& operator=(const BeastHttpClient&) = delete;

  HttpResponse Send(const HttpRequest& request) override;

 private:
  struct Pool;
  HttpClientOptions options_;
  std::unique_ptr<Pool> pool_;
};

}  // namespace engine::net

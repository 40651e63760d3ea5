#pragma once
// The HTTP backend: one blocking call per request. Implementations: BeastHttpClient (the real one) and
// FakeHttpClient (tests of the layers above).
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/headers.h"

namespace engine::net {

struct HttpRequest {
  std::string method;  // GET, POST, PUT or DELETE
  std::string url;
  Headers headers;  // on top of the client's default headers; a name given here wins
  std::string body;
};

struct HttpResponse {
  int status = 0;
  std::string body;
  Headers headers;
};

// The request never got an answer: nothing was heard from the server, or what came could not be read as HTTP.
class TransportError : public std::runtime_error {
 public:
  enum class Kind { Resolve, Connect, Timeout, Tls, Protocol, Other };
  TransportError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind GetKind() const { return kind_; }

 private:
  Kind kind_;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Blocks until the whole reply has arrived; throws TransportError. Safe from several threads at once.
  virtual HttpResponse Send(const HttpRequest& request) = 0;

  // Default headers go with every request. Setting a name that is already there replaces its value.
  void SetDefaultHeader(std::string name, std::string value);
  void RemoveDefaultHeader(std::string_view name);
  Headers DefaultHeaders() const;

 protected:
  // The defaults followed by the request's own headers, a request header replacing a default of the same
  // name.
  Headers HeadersFor(const HttpRequest& request) const;

 private:
  mutable std::mutex mutex_;
  Headers defaults_;
};

}  // namespace engine::net

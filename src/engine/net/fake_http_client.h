#pragma once
// An HTTP backend for tests of the layers above: records every request (with the default headers it would
// have carried) and answers from a queue of replies, or from a handler when the queue is empty.
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/net/http.h"

namespace engine::net {

class FakeHttpClient final : public HttpClient {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  // The request as recorded has the merged headers. With neither a queued reply nor a handler, Send throws a
  // TransportError, like a server that cannot be reached.
  HttpResponse Send(const HttpRequest& request) override;

  void Respond(HttpResponse response);
  void Respond(int status, std::string body);
  // May throw TransportError to script a failure.
  void SetHandler(Handler handler);

  std::vector<HttpRequest> Requests() const;
  HttpRequest LastRequest() const;  // throws std::logic_error when none was sent

 private:
  mutable std::mutex mutex_;
  std::deque<HttpResponse> replies_;
  Handler handler_;
  std::vector<HttpRequest> requests_;
};

}  // namespace engine::net

/*
 * Records each request, then answers it from the first source available: a queued reply, the
 * handler, or a thrown connect error.
 */
#include "engine/net/fake_http_client.h"

#include <stdexcept>

namespace engine::net {

HttpResponse FakeHttpClient::Send(const HttpRequest& request) {
  HttpRequest recorded = request;
  recorded.headers = HeadersFor(request);
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    // Recorded before an answer is chosen, so requests that end in an exception are listed too.
    requests_.push_back(recorded);
    if (!replies_.empty()) {
      HttpResponse reply = std::move(replies_.front());
      replies_.pop_front();
      return reply;
    }
    // Copied so that it runs after the lock is released; a handler may then call Respond or
    // Requests without deadlocking.
    handler = handler_;
  }
  if (!handler) {
    throw TransportError(TransportError::Kind::Connect,
                         request.method + " " + request.url + ": no scripted reply");
  }
  return handler(recorded);
}

void FakeHttpClient::Respond(HttpResponse response) {
  std::lock_guard lock(mutex_);
  // Replies go out in the order they were queued, one per request.
  replies_.push_back(std::move(response));
}

void FakeHttpClient::Respond(int status, std::string body) {
  Respond(HttpResponse{status, std::move(body), {}});
}

void FakeHttpClient::SetHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

std::vector<HttpRequest> FakeHttpClient::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

HttpRequest FakeHttpClient::LastRequest() const {
  std::lock_guard lock(mutex_);
  if (requests_.empty()) throw std::logic_error("no request was sent");
  return requests_.back();
}

}  // namespace engine::net

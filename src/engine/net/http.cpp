/*
 * Keeps the default headers under a mutex and merges them into each request's own.
 */
#include "engine/net/http.h"

#include <vector>

namespace engine::net {

void HttpClient::SetDefaultHeader(std::string name, std::string value) {
  std::lock_guard lock(mutex_);
  for (auto& [key, existing] : defaults_) {
    if (HeaderNameEquals(key, name)) {
      // Replaces only the value; the name keeps its first spelling and position.
      existing = std::move(value);
      return;
    }
  }
  defaults_.emplace_back(std::move(name), std::move(value));
}

void HttpClient::RemoveDefaultHeader(std::string_view name) {
  std::lock_guard lock(mutex_);
  std::erase_if(defaults_, [name](const auto& header) { return HeaderNameEquals(header.first, name); });
}

Headers HttpClient::DefaultHeaders() const {
  std::lock_guard lock(mutex_);
  return defaults_;
}

Headers HttpClient::HeadersFor(const HttpRequest& request) const {
  Headers merged;
  {
    std::lock_guard lock(mutex_);
    for (const auto& header : defaults_) {
      if (!FindHeader(request.headers, header.first)) merged.push_back(header);
    }
  }
  // Defaults A and B with a request header b give A, then b. Names repeated within the request are
  // all kept.
  merged.insert(merged.end(), request.headers.begin(), request.headers.end());
  return merged;
}

}  // namespace engine::net

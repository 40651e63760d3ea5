#pragma once
// Requests and replies as the routes see them, free of the HTTP library.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pfserver {

struct HttpRequest {
  std::string method;  // "GET", "POST", "PUT", "DELETE"
  std::string target;  // as received, with the query
  std::string path;    // without the query, still escaped: the router decodes each segment
  std::map<std::string, std::string> query;
  std::string authorization;
  std::string body;
  std::string remote;  // the peer's address
};

struct HttpResponse;

// Work that would hold up the server's only loop (hashing a password): `work` runs on a worker thread
// and must touch nothing but what it owns; `finish` then runs on the loop and makes the reply.
struct Deferred {
  std::function<void()> work;
  std::function<HttpResponse()> finish;
  std::exception_ptr failure;  // what `work` threw
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  int retryAfter = 0;                  // seconds, sent with 429 and 503
  std::shared_ptr<Deferred> deferred;  // when set, the reply comes from it
};

// Splits "a/b?x=1&y=%20" into its path and decoded query entries; false on bad escapes.
bool SplitTarget(const std::string& target, std::string& path, std::map<std::string, std::string>& query);
bool PercentDecode(const std::string& in, std::string& out, bool plusIsSpace);

}  // namespace pfserver

#pragma once
// Requests and replies as the routes see them, free of the HTTP library.
#include <map>
#include <string>

namespace pfserver {

struct HttpRequest {
  std::string method;  // "GET", "POST", "PUT", "DELETE"
  std::string target;  // as received, with the query
  std::string path;    // without the query, still escaped: the router decodes each segment
  std::map<std::string, std::string> query;
  std::string authorization;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

// Splits "a/b?x=1&y=%20" into its path and decoded query entries; false on bad escapes.
bool SplitTarget(const std::string& target, std::string& path, std::map<std::string, std::string>& query);
bool PercentDecode(const std::string& in, std::string& out, bool plusIsSpace);

}  // namespace pfserver

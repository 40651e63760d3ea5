#pragma once
// Routes by method and path pattern; "{name}" segments become parameters.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/http/http_types.h"

namespace pfserver {

using PathParams = std::map<std::string, std::string>;
using RouteHandler = std::function<HttpResponse(const HttpRequest&, const PathParams&)>;

class Router {
 public:
  void Add(const std::string& method, const std::string& pattern, RouteHandler handler);
  HttpResponse Dispatch(const HttpRequest& request) const;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> segments;
    RouteHandler handler;
  };
  std::vector<Route> routes_;
};

std::vector<std::string> SplitPath(const std::string& path);
HttpResponse ErrorReply(int status, const std::string& code, const std::string& message);

}  // namespace pfserver

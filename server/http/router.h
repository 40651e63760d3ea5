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
// Sees every reply before it goes out, and may change it (the fault switches of tests).
using ReplyFilter = std::function<void(const HttpRequest&, HttpResponse&)>;

class Router {
 public:
  void Add(const std::string& method, const std::string& pattern, RouteHandler handler);
  // A deferred reply is filtered when it is finished, through Filter.
  HttpResponse Dispatch(const HttpRequest& request) const;
  void Filter(const HttpRequest& request, HttpResponse& reply) const {
    if (filter_) filter_(request, reply);
  }
  void SetReplyFilter(ReplyFilter filter) { filter_ = std::move(filter); }

 private:
  HttpResponse Answer(const HttpRequest& request) const;

  struct Route {
    std::string method;
    std::vector<std::string> segments;
    RouteHandler handler;
  };
  std::vector<Route> routes_;
  ReplyFilter filter_;
};

std::vector<std::string> SplitPath(const std::string& path);
HttpResponse ErrorReply(int status, const std::string& code, const std::string& message);

}  // namespace pfserver

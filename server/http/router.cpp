/*
 * Takes a request's target apart and finds the handler for it. SplitTarget cuts off and decodes
 * the query, while the path stays escaped until Answer has split it into segments. Answer tries
 * the routes in the order they were added, and Dispatch passes the finished reply through the
 * filter.
 */
#include "server/http/router.h"

#include "server/core/json.h"

namespace pfserver {

// "%2F" gives 2 * 16 + 15 = 47, a slash, and the index skips both digits. A cut-off "%2" or a
// non-hex digit fails, leaving in `out` what was decoded so far. `out` is cleared first, so it
// must not be the same string as `in`.
bool PercentDecode(const std::string& in, std::string& out, bool plusIsSpace) {
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '%') {
      if (i + 2 >= in.size()) return false;
      auto hex = [](char h) -> int {
        if (h >= '0' && h <= '9') return h - '0';
        if (h >= 'a' && h <= 'f') return h - 'a' + 10;
        if (h >= 'A' && h <= 'F') return h - 'A' + 10;
        return -1;
      };
      int hi = hex(in[i + 1]), lo = hex(in[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else if (c == '+' && plusIsSpace) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return true;
}

bool SplitTarget(const std::string& target, std::string& path, std::map<std::string, std::string>& query) {
  size_t q = target.find('?');
  path = target.substr(0, q);
  query.clear();
  if (q == std::string::npos) return true;
  std::string rest = target.substr(q + 1);
  size_t start = 0;
  // After a trailing '&' start equals the size: that last pair is empty, is skipped and ends the
  // loop.
  while (start <= rest.size()) {
    size_t amp = rest.find('&', start);
    std::string pair = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    if (!pair.empty()) {
      size_t eq = pair.find('=');
      std::string key, value;
      if (!PercentDecode(pair.substr(0, eq), key, true)) return false;
      if (eq != std::string::npos && !PercentDecode(pair.substr(eq + 1), value, true)) return false;
      // emplace keeps the first value of a repeated key: "a=1&a=2" gives a = "1". A key without
      // '=' gets an empty value.
      query.emplace(key, value);
    }
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return true;
}

// Empty segments are dropped, so "/api//v1/" and "api/v1" both give {"api", "v1"}.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!seg.empty()) out.push_back(seg);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

HttpResponse ErrorReply(int status, const std::string& code, const std::string& message) {
  json::object o;
  o["status"] = "error";
  o["msg"] = message;
  o["code"] = code;
  return HttpResponse{status, json::Write(o)};
}

void Router::Add(const std::string& method, const std::string& pattern, RouteHandler handler) {
  routes_.push_back(Route{method, SplitPath(pattern), std::move(handler)});
}

HttpResponse Router::Dispatch(const HttpRequest& request) const {
  HttpResponse reply = Answer(request);
  // A deferred reply has no body to filter yet.
  if (!reply.deferred) Filter(request, reply);
  return reply;
}

HttpResponse Router::Answer(const HttpRequest& request) const {
  // Segments are split before decoding so that an escaped slash stays inside its segment.
  std::vector<std::string> raw = SplitPath(request.path);
  std::vector<std::string> segments;
  for (const auto& r : raw) {
    std::string d;
    if (!PercentDecode(r, d, false)) return ErrorReply(400, "bad_request", "Bad escape in the path");
    segments.push_back(d);
  }
  bool pathMatched = false;
  for (const auto& route : routes_) {
    if (route.segments.size() != segments.size()) continue;
    PathParams params;
    bool ok = true;
    for (size_t i = 0; i < segments.size() && ok; ++i) {
      const std::string& p = route.segments[i];
      // "{id}" matches a segment of 1 to 128 decoded bytes and stores it under "id"; "{}" is too
      // short for a parameter and is compared as plain text.
      if (p.size() > 2 && p.front() == '{' && p.back() == '}') {
        if (segments[i].empty() || segments[i].size() > 128) {
          ok = false;
        } else {
          params[p.substr(1, p.size() - 2)] = segments[i];
        }
      } else {
        ok = p == segments[i];
      }
    }
    if (!ok) continue;
    pathMatched = true;
    // When the method differs the search goes on, since another route may have the same path;
    // pathMatched then tells 405 from 404.
    if (route.method == request.method) return route.handler(request, params);
  }
  if (pathMatched) return ErrorReply(405, "method_not_allowed", "Method not allowed here");
  return ErrorReply(404, "not_found", "No such endpoint");
}

}  // namespace pfserver

#include "engine/net/websocket.h"

#include <boost/url/parse.hpp>

#include <stdexcept>

namespace engine::net {

WebSocket::WebSocket(std::string url, Headers headers) : url_(std::move(url)), headers_(std::move(headers)) {
  // The address is left out of the messages: its query may carry an access token.
  auto parsed = boost::urls::parse_uri(url_);
  if (!parsed) throw std::invalid_argument("WebSocket address is not a valid URI");
  auto scheme = parsed->scheme_id();
  if (scheme != boost::urls::scheme::ws && scheme != boost::urls::scheme::wss) {
    throw std::invalid_argument("WebSocket address must use ws or wss, not " + std::string(parsed->scheme()));
  }
  if (parsed->encoded_host().empty()) throw std::invalid_argument("WebSocket address has no host");
}

}  // namespace engine::net

// What the Beast clients (HTTP and WebSocket) share: where an address points, and how a TLS stream is told
// which server it must be talking to. Include it only from the Beast sources; it pulls in Asio and OpenSSL.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/url/parse.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net::beast_detail {

struct Target {
  bool tls = false;
  std::string host;  // as resolved and as checked against the certificate
  std::string port;
  std::string hostHeader;
  std::string resource;
};

// The target of `url` if its scheme is `plain` or `secure` and it names a host; nothing otherwise.
inline std::optional<Target> ParseTarget(std::string_view url, boost::urls::scheme plain,
                                         boost::urls::scheme secure) {
  auto parsed = boost::urls::parse_uri(url);
  if (!parsed || !parsed->has_authority() || parsed->host_address().empty()) return std::nullopt;
  const auto scheme = parsed->scheme_id();
  if (scheme != plain && scheme != secure) return std::nullopt;
  Target target;
  target.tls = scheme == secure;
  target.host = parsed->host_address();
  target.port = parsed->has_port() ? std::string(parsed->port()) : (target.tls ? "443" : "80");
  target.hostHeader = parsed->encoded_host_and_port();
  target.resource = parsed->encoded_target();
  if (target.resource.empty() || target.resource.front() != '/') target.resource.insert(0, "/");
  return target;
}

inline bool IsIpAddress(const std::string& host) {
  boost::system::error_code ec;
  boost::asio::ip::make_address(host, ec);
  return !ec;
}

// Makes `stream` ask for `host` by name (for a host name; an address has no name to indicate) and accept only
// a certificate, valid against the trust store, that is issued to it. An error if OpenSSL refuses the name.
template <class Stream>
boost::system::error_code ExpectServer(Stream& stream, const std::string& host) {
  namespace ssl = boost::asio::ssl;
  if (!IsIpAddress(host) && !SSL_set_tlsext_host_name(stream.native_handle(), host.c_str()))
    return {static_cast<int>(::ERR_get_error()), boost::asio::error::get_ssl_category()};
  stream.set_verify_mode(ssl::verify_peer);
  stream.set_verify_callback(ssl::host_name_verification(host));
  return {};
}

}  // namespace engine::net::beast_detail

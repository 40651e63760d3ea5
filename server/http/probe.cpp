/*
 * Checks whether the local server is up by sending one plain HTTP request over loopback and
 * judging the text that comes back. Connect, write and read are chained callbacks run by a private
 * loop, so the call blocks until the chain ends or the timeout passes.
 */
#include "server/http/probe.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <string>

namespace pfserver {

bool ProbeServer(uint16_t port, std::chrono::milliseconds timeout) {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  std::string request = "GET /api/v1/server HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  std::string reply;
  char chunk[1024];
  bool done = false;
  // Each read starts the next one, until an error, the peer's close or more than 64 KiB (65536
  // bytes) ends the chain.
  std::function<void()> readMore = [&] {
    socket.async_read_some(asio::buffer(chunk), [&](boost::system::error_code ec, size_t n) {
      reply.append(chunk, n);
      if (ec || reply.size() > size_t{64} * 1024) {
        done = true;
        return;
      }
      readMore();
    });
  };
  socket.async_connect({asio::ip::address_v4::loopback(), port}, [&](boost::system::error_code ec) {
    if (ec) {
      done = true;
      return;
    }
    asio::async_write(socket, asio::buffer(request), [&](boost::system::error_code wec, size_t) {
      if (wec) {
        done = true;
        return;
      }
      readMore();
    });
  });
  io.run_for(timeout);
  boost::system::error_code ignored;
  socket.close(ignored);
  (void)done;
  // An empty reply fails the prefix test, so a refused connection needs no branch of its own.
  return reply.rfind("HTTP/1.1 200", 0) == 0 &&
         reply.find("\"name\":\"pitchfall-server\"") != std::string::npos;
}

}  // namespace pfserver

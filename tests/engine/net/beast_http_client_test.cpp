/*
 * Exercises the HTTP client against servers on the loopback interface, so what each side saw can
 * be compared. HTTP statuses, even 404, come back as responses; failures to connect, time-outs and
 * TLS refusals throw a TransportError with a kind; requests that cannot be sent as given throw
 * std::invalid_argument. Connection counts on the server side show whether a connection was
 * reused, replaced or never opened.
 */
#include "engine/net/beast_http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "support/loopback_server.h"

namespace engine::net {
namespace {

using pf::test::HttpExchange;
using pf::test::HttpReply;
using pf::test::LoopbackServer;
using Kind = TransportError::Kind;

// Keeps what the server saw, for the test thread to look at afterwards.
struct Seen {
  // Guards requests, which the server's handler fills while the test thread reads.
  std::mutex mutex;
  std::vector<HttpExchange> requests;

  void Add(const HttpExchange& exchange) {
    std::lock_guard lock(mutex);
    requests.push_back(exchange);
  }
  // Returns a copy, so the caller can look at it without the lock. There must be at least one
  // request; the tests call this after a Send has returned.
  HttpExchange Last() {
    std::lock_guard lock(mutex);
    return requests.back();
  }
};

// The fallback lets a check tell a missing header from one that is present but empty.
std::string HeaderOr(const Headers& headers, std::string_view name, std::string fallback = "<absent>") {
  const std::string* value = FindHeader(headers, name);
  return value ? *value : fallback;
}

// Returns the kind of the TransportError that Send throws, and its text if message is given. Any
// other exception passes through and fails the test. If Send succeeds, the failure is recorded
// here and the returned Other only satisfies the signature.
Kind FailureKind(HttpClient& client, const HttpRequest& request, std::string* message = nullptr) {
  try {
    client.Send(request);
  } catch (const TransportError& e) {
    if (message) *message = e.what();
    return e.GetKind();
  }
  ADD_FAILURE() << request.url << " did not fail";
  return Kind::Other;
}

TEST(BeastHttpClient, SendsEveryMethodWithDefaultHeadersAndBodyOverOneConnection) {
  Seen seen;
  LoopbackServer server({.http = [&](const HttpExchange& request) {
    seen.Add(request);
    return HttpReply{
        request.method == "POST" ? 201 : 404, "reply to " + request.method, {{"X-Reply", "yes"}}};
  }});
  BeastHttpClient client;
  client.SetDefaultHeader("user-agent", "pitchfall-test/1");
  client.SetDefaultHeader("Authorization", "Bearer old");
  client.SetDefaultHeader("authorization", "Bearer fresh");  // replaces, whatever the case

  struct Case {
    std::string method;
    std::string body;
  };
  for (const Case& c :
       {Case{"GET", ""}, Case{"POST", R"({"a":1})"}, Case{"PUT", "put body"}, Case{"DELETE", ""}}) {
    SCOPED_TRACE(c.method);
    HttpResponse response = client.Send(
        {c.method, server.Url("http", "/api/v1/thing?x=1"), {{"Content-Type", "application/json"}}, c.body});
    // Three of the four methods are answered with 404, and Send must still return the reply with
    // its body and headers.
    EXPECT_EQ(response.status, c.method == "POST" ? 201 : 404);
    EXPECT_EQ(response.body, "reply to " + c.method);
    EXPECT_EQ(HeaderOr(response.headers, "x-reply"), "yes");

    HttpExchange request = seen.Last();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.target, "/api/v1/thing?x=1");
    EXPECT_EQ(request.body, c.body);
    EXPECT_EQ(HeaderOr(request.headers, "User-Agent"), "pitchfall-test/1");
    EXPECT_EQ(HeaderOr(request.headers, "Authorization"), "Bearer fresh");
    EXPECT_EQ(HeaderOr(request.headers, "Content-Type"), "application/json");
    // With an Expect header a client may hold back the body until the server agrees, so none
    // should be added.
    EXPECT_EQ(HeaderOr(request.headers, "Expect"), "<absent>");
  }
  EXPECT_EQ(server.Connections(), 1) << "the connection should be reused";

  // A request's own header wins over the default of the same name; a removed default is no longer sent.
  client.Send({"GET", server.Url("http"), {{"User-Agent", "special"}}, ""});
  EXPECT_EQ(HeaderOr(seen.Last().headers, "User-Agent"), "special");
  // Names match without regard to case here too: the default was set as "authorization".
  client.RemoveDefaultHeader("AUTHORIZATION");
  client.Send({"GET", server.Url("http"), {}, ""});
  EXPECT_EQ(HeaderOr(seen.Last().headers, "Authorization"), "<absent>");
  EXPECT_EQ(HeaderOr(seen.Last().headers, "User-Agent"), "pitchfall-test/1");
}

TEST(BeastHttpClient, ConcurrentSendsEachGetTheirOwnReply) {
  LoopbackServer server({.http = [](const HttpExchange& request) {
    // Echoes the path, which is different for each of the 40 requests, so a reply handed to the
    // wrong thread shows up as a mismatch.
    return HttpReply{200, request.target, {}};
  }});
  BeastHttpClient client;
  client.SetDefaultHeader("user-agent", "pitchfall-test/1");
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  threads.reserve(4);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        std::string path = "/t" + std::to_string(t) + "/" + std::to_string(i);
        if (client.Send({"GET", server.Url("http", path), {}, ""}).body != path) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST(BeastHttpClient, TransportFailuresThrowWithTheirKind) {
  BeastHttpClient client;
  std::string message;
  // Nothing listens on this port, so the connection attempt is refused at once.
  std::string refused = "http://127.0.0.1:" + std::to_string(pf::test::UnusedPort()) + "/x?token=secret";
  EXPECT_EQ(FailureKind(client, {"GET", refused, {}, ""}, &message), Kind::Connect);
  EXPECT_NE(message.find("127.0.0.1"), std::string::npos) << message;
  EXPECT_EQ(message.find("secret"), std::string::npos)
      << "the query must stay out of the message: " << message;

  // A server that accepts and never answers: the total time-out ends the wait.
  pf::test::SilentListener silent;
  BeastHttpClient impatient({.totalTimeout = std::chrono::milliseconds(300)});
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(
      FailureKind(impatient, {"POST", "http://127.0.0.1:" + std::to_string(silent.Port()) + "/", {}, "{}"}),
      Kind::Timeout);
  // The bound is far above the 300 ms limit to leave room for a slow machine, yet still catches a
  // wait that does not end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  // The method is checked before connecting; otherwise the refused port would give a
  // TransportError instead.
  EXPECT_THROW(client.Send({"PATCH", refused, {}, ""}), std::invalid_argument);
}

// Answers each connection's first request as if it kept the connection, then closes it: the next request
// finds the kept connection dead and must go out again on a new one.
class ForgetfulServer {
 public:
  ForgetfulServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The port was left at zero, so the system picks a free one at bind, and getsockname reads
    // back which.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      throw std::runtime_error("cannot listen");
    port_ = ntohs(a.sin_port);
    // Started last, once the socket listens and port_ is set. The loop serves one connection at a
    // time and ends when accept fails.
    thread_ = std::thread([this] {
      for (;;) {
        int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        ++accepted;
        std::string got;
        char chunk[1024];
        // Headers can arrive in several reads, so keep reading until the blank line that ends
        // them.
        while (got.find("\r\n\r\n") == std::string::npos) {
          ssize_t n = ::read(c, chunk, sizeof chunk);
          if (n <= 0) break;
          got.append(chunk, static_cast<std::size_t>(n));
        }
        // HTTP/1.1 keeps a connection open unless told otherwise. With a Content-Length and no
        // "Connection: close", the client has every reason to keep this one.
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        (void)!::write(c, reply.data(), reply.size());
        ::close(c);
      }
    });
  }
  // The shutdown makes the blocked accept return with an error, which ends the loop. Without it
  // the join could wait for ever.
  ~ForgetfulServer() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Counted on the server thread and read by the test thread.
  std::atomic<int> accepted{0};

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

TEST(BeastHttpClient, AKeptConnectionTheServerDroppedIsReplaced) {
  BeastHttpClient client;
  ForgetfulServer forgetful;
  // The second and third sends find the connection from the one before closed. Send has to recover
  // by itself, even for a POST, and each send ends up on its own connection, making three.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Send({"POST", forgetful.Url(), {}, "{}"}).body, "ok");
  EXPECT_EQ(forgetful.accepted, 3);
}

TEST(BeastHttpClient, AHeaderThatWouldEndItsLineIsRefused) {
  Seen seen;
  LoopbackServer server({.http = [&](const HttpExchange& request) {
    seen.Add(request);
    return HttpReply{200, "", {}};
  }});
  BeastHttpClient client;
  // Written out as it is, the first value would end its line and add an X-Admin header. The second
  // has the line break in the name, so both halves of a header must be checked, and before a
  // connection is opened.
  for (const Headers& headers : {Headers{{"X-Token", "a\r\nX-Admin: yes"}}, Headers{{"X-A\nB", "v"}}}) {
    EXPECT_THROW(client.Send({"GET", server.Url("http"), headers, ""}), std::invalid_argument);
  }
  EXPECT_EQ(server.Connections(), 0) << "nothing should have been sent";
}

TEST(BeastHttpClient, TlsChecksTheChainAndTheHostName) {
  // Two separate authorities: the client is given only the first, so a certificate from the second
  // has no chain it accepts.
  pf::test::TestCa ca;
  pf::test::TestCa stranger;
  auto hello = [](const HttpExchange&) { return HttpReply{200, "secure hello", {}}; };
  LoopbackServer trusted({.tls = ca.IssueForLoopback(), .http = hello});
  LoopbackServer untrusted({.tls = stranger.IssueForLoopback(), .http = hello});
  // The chain is good here, but the certificate names another host, so only the host name check
  // can refuse it.
  LoopbackServer wrongHost({.tls = ca.Issue({"elsewhere.example"}), .http = hello});

  BeastHttpClient client({.caFile = ca.CaFile()});
  // One certificate has to cover both the address and the name.
  EXPECT_EQ(client.Send({"GET", trusted.Url("https", "/", "127.0.0.1"), {}, ""}).body, "secure hello");
  EXPECT_EQ(client.Send({"GET", trusted.Url("https", "/", "localhost"), {}, ""}).body, "secure hello");

  EXPECT_EQ(FailureKind(client, {"GET", untrusted.Url("https"), {}, ""}), Kind::Tls);
  EXPECT_EQ(FailureKind(client, {"GET", wrongHost.Url("https"), {}, ""}), Kind::Tls);
  // Without the test CA even the good server is a stranger.
  BeastHttpClient systemTrustOnly;
  // The same server answered the other client above, so the only difference is the set of
  // authorities.
  EXPECT_EQ(FailureKind(systemTrustOnly, {"GET", trusted.Url("https"), {}, ""}), Kind::Tls);
}

}  // namespace
}  // namespace engine::net

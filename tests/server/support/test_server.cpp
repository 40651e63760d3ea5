/*
 * Runs a whole server inside the test process, on its own thread and in a fresh directory, and
 * signs players up over HTTP. Listening succeeds before the constructor returns, so a test can
 * connect at once. The destructor stops the server and joins its thread before it deletes the
 * directory.
 */
#include "server/support/test_server.h"

#include <atomic>
#include <stdexcept>

namespace pftest {

std::filesystem::path SourceData() {
  const char* root = std::getenv("PF_SOURCE_DIR");
  return std::filesystem::path(root ? root : PF_SOURCE_ROOT) / "server" / "data";
}

// The process id and the counter keep directories apart between and within processes; one left
// behind under the same name is removed first.
std::filesystem::path FreshDir(const std::string& name) {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("pf-server-test-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TestServer::TestServer(const std::function<void(pfserver::ServerOptions&)>& tweak) : dir_(FreshDir("data")) {
  pfserver::ServerOptions options;
  // Port 0 lets the system choose a free port; the real number is read back after Listen.
  options.port = 0;
  options.dataDir = dir_ / "data";
  options.contentDir = SourceData();
  options.seed = 42;
  options.speed = 50;
  options.bots = true;
  // Runs after the defaults are set, so a test can override them.
  if (tweak) tweak(options);
  app_ = std::make_unique<pfserver::ServerApp>(options);
  if (auto ec = app_->Listen()) throw std::runtime_error("cannot listen: " + ec.message());
  port_ = app_->Port();
  thread_ = std::thread([this] { app_->Run(); });
}

TestServer::~TestServer() {
  app_->Stop();
  thread_.join();
  app_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

Account TestServer::SignUp(const std::string& name) {
  Account a;
  std::string local;
  for (char c : name) local += c == ' ' ? '.' : c;
  a.email = local + std::to_string(++accounts_) + "@example.test";
  json::object body{{"email", a.email},
                    {"name", name},
                    {"password", "secret12"},
                    {"password_confirmation", "secret12"},
                    {"phone", ""},
                    {"status", ""},
                    {"msg", ""},
                    {"code", ""}};
  auto signup = Http(port_, "POST", "/api/v1/auth/email/signup", json::serialize(body));
  if (signup.status != 200) throw std::runtime_error("sign-up failed: " + signup.body);
  Login(a);
  return a;
}

// Fills in the token, id and handle; a reply without them throws.
void TestServer::Login(Account& a) {
  auto login = Http(port_, "POST", "/api/v1/auth/email/login",
                    json::serialize(json::object{{"email", a.email}, {"password", "secret12"}}));
  auto reply = login.Json().as_object();
  a.token = std::string(reply.at("token").as_string());
  a.id = std::string(reply.at("user").as_object().at("id").as_string());
  a.handle = std::string(reply.at("user").as_object().at("handle").as_string());
}

}  // namespace pftest

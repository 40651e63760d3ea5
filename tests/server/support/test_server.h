#pragma once
// The real server, in this process on a free loopback port, with its data in a fresh folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/core/options.h"
#include "server/server_app.h"
#include "server/support/clients.h"

namespace pftest {

std::filesystem::path SourceData();
std::filesystem::path FreshDir(const std::string& name);

struct Account {
  std::string token, id, handle, email;
};

class TestServer {
 public:
  // Fast timers and a fixed seed unless the tweak says otherwise.
  explicit TestServer(const std::function<void(pfserver::ServerOptions&)>& tweak = {});
  ~TestServer();
  uint16_t port() const { return port_; }
  pfserver::ServerApp& app() { return *app_; }
  std::filesystem::path dataDir() const { return dir_ / "data"; }
  // A new account, signed in.
  Account SignUp(const std::string& name);
  // A fresh access token for the account, as of the server's clock.
  void Login(Account& account);
  HttpReply Get(const std::string& target, const std::string& token) {
    return Http(port_, "GET", target, "", token);
  }
  HttpReply Post(const std::string& target, const std::string& body, const std::string& token) {
    return Http(port_, "POST", target, body, token);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<pfserver::ServerApp> app_;
  std::thread thread_;
  uint16_t port_ = 0;
  int accounts_ = 0;
};

}  // namespace pftest

// The pitchfall-server program itself: probing, a port in use, and stopping on a signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "server/support/test_server.h"

extern char** environ;

namespace pftest {
namespace {

struct Run {
  pid_t pid = -1;
  std::filesystem::path err;
};

// Ends a server that a failed check left running.
struct Reaper {
  pid_t& pid;
  ~Reaper() {
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

Run Start(const std::vector<std::string>& args, const std::filesystem::path& dir) {
  Run r;
  r.err = dir / "stderr.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, r.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all{PF_SERVER_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(all.size());
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&r.pid, PF_SERVER_BINARY, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return r;
}

int Wait(const Run& r) {
  if (r.pid <= 0) return -1;
  int status = 0;
  waitpid(r.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

uint16_t FreePort() {
  TestServer probe;  // listens on a free port; once it is gone the port is free again
  return probe.port();
}

TEST(Binary, ProbesRefusesABusyPortAndStopsOnASignal) {
  auto dir = FreshDir("binary");
  uint16_t idle = FreePort();
  {
    TestServer running;
    std::string port = std::to_string(running.port());
    EXPECT_EQ(Wait(Start({"--probe", "--port", port}, dir)), 0);
    auto busy = Start({"--port", port, "--data-dir", (dir / "data").string()}, dir);
    EXPECT_EQ(Wait(busy), 1);
    std::string err = Read(busy.err);
    EXPECT_NE(err.find("already in use"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_EQ(Wait(Start({"--probe", "--port", std::to_string(idle)}, dir)), 1);

  std::filesystem::create_directories(dir / "probe");
  auto server =
      Start({"--port", std::to_string(idle), "--data-dir", (dir / "data").string(), "--seed", "3"}, dir);
  Reaper reaper{server.pid};
  bool up = false;
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !up && std::chrono::steady_clock::now() < deadline;) {
    up = Wait(Start({"--probe", "--port", std::to_string(idle)}, dir / "probe")) == 0;
  }
  ASSERT_TRUE(up);
  EXPECT_EQ(Http(idle, "GET", "/api/v1/server").status, 200);
  kill(server.pid, SIGTERM);
  EXPECT_EQ(Wait(server), 0);
  server.pid = -1;
  // The key was made for the owner's eyes only.
  auto perms = std::filesystem::status(dir / "data" / "signing.key").permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pftest

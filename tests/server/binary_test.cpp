// The pitchfall-server program itself: probing, a port in use, and stopping on a signal.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "server/support/test_server.h"

// POSIX leaves this declaration to the program. It is handed to the spawned server, which thus
// gets the environment of the test.
extern char** environ;

namespace pftest {
namespace {

struct Run {
  // Stays -1 when nothing was started. Wait checks for that, because waitpid with -1 would collect
  // whichever child ends first.
  pid_t pid = -1;
  std::filesystem::path err;
};

// Ends a server that a failed check left running.
struct Reaper {
  // A reference, so a test that has collected the process itself can set its variable to -1 and
  // switch this off.
  pid_t& pid;
  ~Reaper() {
    // With WNOHANG, 0 means the child is still running; one that has already ended is collected by
    // this call and needs no kill.
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Starts the server and returns without waiting, with its stderr in a file under `dir` and its
// stdout dropped. A later start in the same `dir` truncates that file, so read it first.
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
  // The pointers reach into the strings of `all`, which is therefore complete before the first is
  // taken and outlives the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&r.pid, PF_SERVER_BINARY, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return r;
}

// Blocks until the process ends and collects it, so call it once for each start. A death by signal
// is reported the way a shell does it: SIGKILL gives 128 + 9 = 137.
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
    // A probe ends with 0 when a server answers on the port and with 1 when none does, as the
    // check on `idle` shows.
    EXPECT_EQ(Wait(Start({"--probe", "--port", port}, dir)), 0);
    auto busy = Start({"--port", port, "--data-dir", (dir / "data").string()}, dir);
    EXPECT_EQ(Wait(busy), 1);
    std::string err = Read(busy.err);
    EXPECT_NE(err.find("already in use"), std::string::npos) << err;
    // Exactly one newline: the whole complaint is a single line with nothing behind it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_EQ(Wait(Start({"--probe", "--port", std::to_string(idle)}, dir)), 1);

  // The probes get a folder of their own, since each would otherwise truncate the stderr file of
  // the server under test.
  std::filesystem::create_directories(dir / "probe");
  auto server =
      Start({"--port", std::to_string(idle), "--data-dir", (dir / "data").string(), "--seed", "3"}, dir);
  Reaper reaper{server.pid};
  bool up = false;
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !up && std::chrono::steady_clock::now() < deadline;) {
    // There is no sleep, as starting a probe process and waiting for it is pause enough between
    // tries.
    up = Wait(Start({"--probe", "--port", std::to_string(idle)}, dir / "probe")) == 0;
  }
  ASSERT_TRUE(up);
  EXPECT_EQ(Http(idle, "GET", "/api/v1/server").status, 200);
  kill(server.pid, SIGTERM);
  // The signal has to lead to an ordinary exit; a server that simply died of SIGTERM would give
  // 128 + 15 = 143.
  EXPECT_EQ(Wait(server), 0);
  // Already collected by Wait, so the Reaper must leave the number alone.
  server.pid = -1;
  // The key was made for the owner's eyes only.
  auto perms = std::filesystem::status(dir / "data" / "signing.key").permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  std::filesystem::remove_all(dir);
}

// The server as it starts with only `files` descriptors, soft and hard.
pid_t StartWithFileLimit(rlim_t files, const std::vector<std::string>& args,
                         const std::filesystem::path& err) {
  std::vector<std::string> all{PF_SERVER_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  // What needs memory is built before the fork: in the child, a lock that another thread held at
  // that moment would never be released.
  pid_t pid = fork();
  if (pid == 0) {
    rlimit limit{files, files};
    int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The limit survives execv, and with the hard limit lowered too, an unprivileged server cannot
    // raise it again. _exit skips the exit handlers and buffers copied from the test program.
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || fd < 0 || dup2(fd, 2) < 0) _exit(127);
    execv(PF_SERVER_BINARY, argv.data());
    _exit(127);
  }
  return pid;
}

// Seconds of processor time the process has used so far.
double CpuSeconds(pid_t pid) {
  std::string stat = Read("/proc/" + std::to_string(pid) + "/stat");
  // The second field is the program's name in parentheses and may itself hold blanks or ')', so
  // counting starts behind the last ')'. The first field read there is number 3; 14 and 15 are
  // user and system time in ticks. At 100 ticks a second, 150 ticks are 1.5 seconds.
  std::istringstream in(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && in >> field; ++i) {
    if (i == 14 || i == 15) ticks += std::stol(field);
  }
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Opens a loopback connection that the caller has to close, or gives -1.
int Connect(uint16_t port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The status of GET /api/v1/server, or 0 when the connection failed.
int ServerStatus(uint16_t port) {
  // Http throws while nobody listens yet; turning that into 0 lets the waiting loops count it as
  // one more failed try.
  try {
    return Http(port, "GET", "/api/v1/server").status;
  } catch (const std::exception&) {
    return 0;
  }
}

TEST(Binary, MoreConnectionsThanDescriptorsAreRefusedClearlyWithoutSpinning) {
  rlimit own{};
  getrlimit(RLIMIT_NOFILE, &own);
  // The test holds up to 300 sockets itself, so it first raises its soft limit to the hard one.
  own.rlim_cur = own.rlim_max;
  setrlimit(RLIMIT_NOFILE, &own);
  ASSERT_GT(own.rlim_cur, 600u) << "the test itself needs the descriptors";
  auto dir = FreshDir("files");
  uint16_t port = FreePort();
  // 256 descriptors are fewer than the 300 connections opened below, so the server cannot keep
  // them all.
  pid_t pid = StartWithFileLimit(256, {"--port", std::to_string(port), "--data-dir", (dir / "data").string()},
                                 dir / "stderr.txt");
  Reaper reaper{pid};
  bool up = false;
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       !up && std::chrono::steady_clock::now() < deadline;) {
    up = ServerStatus(port) == 200;
    if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(up) << Read(dir / "stderr.txt");

  // Three hundred connections that say nothing.
  std::vector<int> idle;
  for (int i = 0; i < 300; ++i) {
    int fd = Connect(port);
    if (fd >= 0) idle.push_back(fd);
  }
  // Lets the server get through the burst, so that the second measured next is one of mere
  // waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  double before = CpuSeconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // A loop that kept retrying accept would use about a full second of processor time here; waiting
  // uses next to none.
  EXPECT_LT(CpuSeconds(pid) - before, 0.5) << "the server waits rather than retrying accept";
  // The ones past the cap were told why, and closed.
  int told = 0;
  for (int fd : idle) {
    char buffer[512];
    // The connections that were accepted have been sent nothing, and a blocking read on one of
    // them would hang the test.
    ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0 && std::string(buffer, static_cast<size_t>(n)).find("server_busy") != std::string::npos) ++told;
  }
  EXPECT_GT(told, 0);
  auto busy = Http(port, "GET", "/api/v1/server");
  EXPECT_EQ(busy.status, 503);
  EXPECT_NE(busy.body.find("try again"), std::string::npos) << busy.body;
  for (int fd : idle) close(fd);
  // Once they are gone, everyone is served again.
  bool back = false;
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !back && std::chrono::steady_clock::now() < deadline;) {
    back = ServerStatus(port) == 200;
    if (!back) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(back);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // The Reaper watches this same variable, and the process has just been collected.
  pid = -1;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pftest

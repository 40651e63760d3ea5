// The local server under load, in one run of the release build, on the loopback address only. Each line is
// "name value limit":
//   server_sign_in_scaling         logins a second with 32 clients over those with one client
//   server_flood_heartbeat_ratio   heartbeat round trip p99 during a login flood (right and wrong passwords
//                                  and unknown addresses) over the quiet one, in quiet and flood windows
//                                  that take turns
//   server_matches_at_200ms        two-player tic-tac-toe matches at real speed, at once, whose replies keep
//                                  a p99 under 200 ms (the largest of the steps tried)
//   server_room_flood_mb           resident memory a minute after a 10 s flood of friends' rooms from one
//                                  socket, less before
// The server is the real program (beside this one in bin/), started with its own data folder; every load is
// bounded in count and time. `--smoke` runs each measure for a moment only, to show that it works.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

uint16_t FreePort() {
  asio::io_context io;
  tcp::acceptor a(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  return a.local_endpoint().port();
}

// The server program, with its data folder; stopped with SIGTERM.
class Server {
 public:
  // Without the computer opponent, random matches pair the bench's players with each other.
  Server(const fs::path& binary, const fs::path& data, bool bots) : port_(FreePort()) {
    std::vector<std::string> args{
        binary.string(), "--port", std::to_string(port_), "--data-dir", data.string(),
        "--speed",       "1",      "--no-sign-in-limits"};
    if (!bots) args.emplace_back("--no-bot");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, (data.parent_path() / "server.log").c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own, as a server started by itself has: the kernel then shares the processors
    // between it and this program's clients as between two programs, rather than as one group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    if (posix_spawn(&pid_, args[0].c_str(), &actions, &attributes, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start " + args[0]);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    for (int i = 0; i < 300; ++i) {
      asio::io_context io;
      tcp::socket s(io);
      boost::system::error_code ec;
      s.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port_), ec);
      if (!ec) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("the server did not start");
  }
  ~Server() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  uint16_t port() const { return port_; }
  double ResidentMb() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
  }

 private:
  uint16_t port_;
  pid_t pid_ = -1;
};

// One keep-alive HTTP connection, used from one thread.
class HttpClient {
 public:
  explicit HttpClient(uint16_t port) : port_(port), stream_(io_) {}
  std::pair<int, std::string> Post(const std::string& target, const std::string& body) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        if (!connected_) {
          stream_.connect(tcp::endpoint(asio::ip::address_v4::loopback(), port_));
          connected_ = true;
        }
        http::request<http::string_body> req{http::verb::post, target, 11};
        req.set(http::field::host, "127.0.0.1");
        req.set(http::field::content_type, "application/json");
        req.body() = body;
        req.prepare_payload();
        http::write(stream_, req);
        beast::flat_buffer buffer;
        http::response<http::string_body> res;
        http::read(stream_, buffer, res);
        if (!res.keep_alive()) Reset();
        return {res.result_int(), res.body()};
      } catch (const std::exception&) {
        Reset();
      }
    }
    return {0, ""};
  }

 private:
  void Reset() {
    beast::error_code ec;
    stream_.socket().close(ec);
    connected_ = false;
  }
  uint16_t port_;
  asio::io_context io_;
  beast::tcp_stream stream_;
  bool connected_ = false;
};

struct Account {
  std::string email, token, id, handle;
};

std::string Str(const json::value& v, const char* key) {
  const json::object* o = v.if_object();
  const json::value* p = o ? o->if_contains(key) : nullptr;
  return p && p->is_string() ? std::string(p->as_string()) : "";
}

bool SignUp(HttpClient& c, const std::string& email) {
  json::object body{
      {"email", email}, {"name", "Bench"}, {"password", "secret12"}, {"password_confirmation", "secret12"}};
  return c.Post("/api/v1/auth/email/signup", json::serialize(body)).first == 200;
}

std::optional<Account> Login(HttpClient& c, const std::string& email, const std::string& password) {
  auto [status, body] = c.Post("/api/v1/auth/email/login",
                               json::serialize(json::object{{"email", email}, {"password", password}}));
  if (status != 200) return std::nullopt;
  boost::system::error_code ec;
  auto v = json::parse(body, ec);
  if (ec) return std::nullopt;
  Account a{email, Str(v, "token"), Str(v.as_object().at("user"), "id"),
            Str(v.as_object().at("user"), "handle")};
  return a;
}

// Signs up `count` accounts on `threads` threads and signs each in.
std::vector<Account> MakeAccounts(uint16_t port, int count, int threads) {
  std::vector<Account> out(count);
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      HttpClient c(port);
      for (int i; (i = next++) < count;) {
        std::string email = "bench" + std::to_string(i) + "@example.test";
        SignUp(c, email);
        if (auto a = Login(c, email, "secret12")) out[i] = *a;
      }
    });
  }
  for (auto& t : pool) t.join();
  out.erase(std::remove_if(out.begin(), out.end(), [](const Account& a) { return a.token.empty(); }),
            out.end());
  return out;
}

// Logins a second from `clients` threads, each signing in over and over for `seconds`.
double LoginRate(uint16_t port, const std::vector<Account>& accounts, int clients, double seconds) {
  std::atomic<int> done{0};
  auto end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::vector<std::thread> pool;
  auto start = Clock::now();
  for (int t = 0; t < clients; ++t) {
    pool.emplace_back([&, t] {
      HttpClient c(port);
      for (size_t i = t; Clock::now() < end; i += clients) {
        if (Login(c, accounts[i % accounts.size()].email, "secret12")) ++done;
      }
    });
  }
  for (auto& t : pool) t.join();
  return done / std::chrono::duration<double>(Clock::now() - start).count();
}

// One WebSocket of the channels protocol, run on a shared io_context. Frames arrive at `onFrame`.
class Socket : public std::enable_shared_from_this<Socket> {
 public:
  explicit Socket(asio::io_context& io) : ws_(io) {}
  std::function<void(const json::array&)> onFrame;
  std::function<void()> onOpen;

  void Open(uint16_t port, const std::string& token) {
    auto self = shared_from_this();
    beast::get_lowest_layer(ws_).async_connect(
        tcp::endpoint(asio::ip::address_v4::loopback(), port), [self, token](beast::error_code ec) {
          if (ec) return;
          beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true), ec);
          self->ws_.async_handshake("127.0.0.1", "/socket/websocket?vsn=2.0.0&token=" + token,
                                    [self](beast::error_code hec) {
                                      if (hec) return;
                                      self->open_ = true;
                                      if (self->onOpen) self->onOpen();
                                      self->Read();
                                      if (!self->out_.empty()) self->Write();
                                    });
        });
  }
  // Sends a push and returns its ref.
  std::string Push(const std::string& topic, const std::string& event, const std::string& payload,
                   bool join = false) {
    std::string ref = std::to_string(++ref_);
    std::string joinRef = join ? ref : (joins_.count(topic) ? joins_[topic] : "null");
    if (join) joins_[topic] = ref;
    std::string jr = joinRef == "null" ? "null" : json::serialize(json::value(joinRef));
    out_.push_back("[" + jr + "," + json::serialize(json::value(ref)) + "," +
                   json::serialize(json::value(topic)) + "," + json::serialize(json::value(event)) + "," +
                   payload + "]");
    if (open_ && !writing_) Write();
    return ref;
  }
  void Close() {
    beast::error_code ec;
    beast::get_lowest_layer(ws_).socket().close(ec);
  }

 private:
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return;
      boost::system::error_code pec;
      auto v = json::parse(beast::buffers_to_string(self->buffer_.data()), pec);
      self->buffer_.consume(self->buffer_.size());
      if (!pec && v.is_array() && v.as_array().size() == 5 && self->onFrame) self->onFrame(v.as_array());
      self->Read();
    });
  }
  void Write() {
    writing_ = true;
    ws_.text(true);
    ws_.async_write(asio::buffer(out_.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
      self->out_.pop_front();
      self->writing_ = false;
      if (!ec && !self->out_.empty()) self->Write();
    });
  }
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> out_;
  std::map<std::string, std::string> joins_;
  int ref_ = 0;
  bool open_ = false, writing_ = false;
};

std::string Text(const json::value& v) { return v.is_string() ? std::string(v.as_string()) : ""; }

// The measuring thread asks for short turns on the processor, as the server's loop does, so that what it
// measures is the server and not its own wait behind other programs' turns (the kernel's struct sched_attr,
// which the C library does not declare).
void AskShortTurns() {
#ifdef SYS_sched_setattr
  struct {
    uint32_t size, policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime, deadline, period;
  } attr{};
  attr.size = sizeof attr;
  attr.runtime = 100'000;  // ns
  syscall(SYS_sched_setattr, 0, &attr, 0);
#endif
}

// Heartbeats every 5 ms on one socket, with their round trips, on a thread of their own.
class Heartbeats {
 public:
  Heartbeats(uint16_t port, const std::string& token) : socket_(std::make_shared<Socket>(io_)), timer_(io_) {
    socket_->onFrame = [this](const json::array& f) {
      auto it = sent_.find(Text(f[1]));
      if (it == sent_.end()) return;
      std::lock_guard<std::mutex> lock(mutex_);
      rtts_.push_back(Ms(Clock::now() - it->second));
      sent_.erase(it);
    };
    socket_->onOpen = [this] { Beat(); };
    socket_->Open(port, token);
    thread_ = std::thread([this] {
      AskShortTurns();
      io_.run();
    });
  }
  ~Heartbeats() {
    asio::post(io_, [this] {
      socket_->onFrame = nullptr;
      timer_.cancel();
      socket_->Close();
      io_.stop();
    });
    thread_.join();
  }
  // The round trips since the last call.
  std::vector<double> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(rtts_, {});
  }

 private:
  void Beat() {
    sent_[socket_->Push("phoenix", "heartbeat", "{}")] = Clock::now();
    timer_.expires_after(std::chrono::milliseconds(5));
    timer_.async_wait([this](beast::error_code ec) {
      if (!ec) Beat();
    });
  }
  asio::io_context io_;
  std::shared_ptr<Socket> socket_;
  asio::steady_timer timer_;
  std::map<std::string, Clock::time_point> sent_;
  std::mutex mutex_;
  std::vector<double> rtts_;
  std::thread thread_;
};

// A player of tic-tac-toe: queues for a random match, joins it, and marks a free cell a little after each
// of its turns, as a person would; every reply's delay is kept.
class Player {
 public:
  Player(asio::io_context& io, uint16_t port, Account account, std::vector<double>& replies,
         std::mt19937& rng)
      : socket_(std::make_shared<Socket>(io)),
        timer_(io),
        beat_(io),
        account_(std::move(account)),
        replies_(replies),
        rng_(rng) {
    socket_->onFrame = [this](const json::array& f) { OnFrame(f); };
    socket_->onOpen = [this] {
      Push("lobby:" + account_.handle, "phx_join", "{}", true);
      Push("lobby:" + account_.handle, "match", R"({"config":"ttt-classic-random"})");
      Beat();
    };
    socket_->Open(port, account_.token);
  }
  ~Player() {
    socket_->onFrame = nullptr;
    timer_.cancel();
    beat_.cancel();
    socket_->Close();
  }
  bool InGame() const { return joined_; }
  bool measuring = false;

 private:
  void Push(const std::string& topic, const std::string& event, const std::string& payload,
            bool join = false) {
    sent_[socket_->Push(topic, event, payload, join)] = Clock::now();
  }
  void Beat() {
    beat_.expires_after(std::chrono::seconds(5));
    beat_.async_wait([this](beast::error_code ec) {
      if (ec) return;
      Push("phoenix", "heartbeat", "{}");
      Beat();
    });
  }
  void OnFrame(const json::array& f) {
    std::string topic = Text(f[2]), event = Text(f[3]);
    if (event == "phx_reply") {
      auto it = sent_.find(Text(f[1]));
      if (it != sent_.end()) {
        if (measuring) replies_.push_back(Ms(Clock::now() - it->second));
        sent_.erase(it);
      }
      return;
    }
    if (topic == "lobby:" + account_.handle && event == "match" && game_.empty()) {
      game_ = Str(f[4], "game_id");
      if (game_.empty()) return;
      Push("game:" + game_, "phx_join", "{}", true);
      Push("gp:" + game_ + ":" + account_.id, "phx_join", "{}", true);
      Push("game:" + game_, "join", "{}");
      joined_ = true;
      return;
    }
    if (topic != "game:" + game_ && topic != "gp:" + game_ + ":" + account_.id) return;
    if (event != "state" || !f[4].is_object()) return;
    const json::object& state = f[4].as_object();
    const json::value* turns = state.if_contains("Turns");
    if (!turns || Str(*turns, "CurrentTurn") != account_.id || Str(f[4], "Phase") != "game") return;
    const json::value* entities = state.if_contains("entities");
    if (!entities || !entities->is_array()) return;
    for (const auto& row : entities->as_array()) {
      if (!row.is_array() || row.as_array().size() < 4 || Text(row.as_array()[0]) != "d-board") continue;
      std::string cells = Str(row.as_array()[3], "data");
      size_t free = cells.find('.');
      if (free == std::string::npos) return;
      int think = std::uniform_int_distribution<int>(300, 1500)(rng_);
      timer_.expires_after(std::chrono::milliseconds(think));
      timer_.async_wait([this, free](beast::error_code ec) {
        if (!ec)
          Push("game:" + game_, "action", json::serialize(json::object{{"action", "mark"}, {"cell", free}}));
      });
    }
  }

  std::shared_ptr<Socket> socket_;
  asio::steady_timer timer_, beat_;
  Account account_;
  std::vector<double>& replies_;
  std::mt19937& rng_;
  std::map<std::string, Clock::time_point> sent_;
  std::string game_;
  bool joined_ = false;
};

// The reply p99 of `matches` matches at once, measured over `seconds` once they have begun. The players run
// on a few client threads, so that the clients are not what is measured.
double MatchReplyP99(uint16_t port, const std::vector<Account>& accounts, int matches, double seconds) {
  constexpr int kThreads = 4;
  struct Share {
    asio::io_context io;
    std::vector<double> replies;
    std::mt19937 rng;
    std::vector<std::unique_ptr<Player>> players;
  };
  std::vector<std::unique_ptr<Share>> shares;
  for (int t = 0; t < kThreads; ++t) {
    shares.push_back(std::make_unique<Share>());
    shares.back()->rng.seed(7 + t);
  }
  int count = std::min(2 * matches, static_cast<int>(accounts.size()));
  for (int i = 0; i < count; ++i) {
    Share& s = *shares[i % kThreads];
    s.players.push_back(std::make_unique<Player>(s.io, port, accounts[i], s.replies, s.rng));
  }
  std::atomic<int> inGame{0};
  std::atomic<bool> measuring{false}, stop{false};
  std::vector<std::thread> threads;
  for (auto& share : shares) {
    threads.emplace_back([&, s = share.get()] {
      auto guard = asio::make_work_guard(s->io);
      bool counted = false, marked = false;
      while (!stop) {
        s->io.run_for(std::chrono::milliseconds(50));
        if (!counted &&
            std::all_of(s->players.begin(), s->players.end(), [](const auto& p) { return p->InGame(); })) {
          counted = true;
          inGame += static_cast<int>(s->players.size());
        }
        if (measuring != marked) {
          marked = measuring;
          for (auto& p : s->players) p->measuring = marked;
        }
      }
      s->players.clear();
      s->io.run_for(std::chrono::milliseconds(200));
    });
  }
  // Until every player is in a game (or half a minute), then the measure.
  auto started = Clock::now();
  while (inGame < count && Clock::now() - started < std::chrono::seconds(30))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  measuring = true;
  std::this_thread::sleep_for(
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
  measuring = false;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  stop = true;
  for (auto& t : threads) t.join();
  if (inGame < 2 * matches) return 1e9;  // not all of them got a game
  std::vector<double> replies;
  for (auto& s : shares) replies.insert(replies.end(), s->replies.begin(), s->replies.end());
  if (replies.empty()) return 1e9;
  std::fprintf(stderr, "%d matches: %zu replies in %.0f s\n", matches, replies.size(), seconds);
  return Percentile(replies, 0.99);
}

// A flood of friends' rooms (and of games against nobody) from one socket for `seconds`.
// Returns the rooms the server made.
int RoomFlood(uint16_t port, const Account& account, double seconds) {
  asio::io_context io;
  auto socket = std::make_shared<Socket>(io);
  int outstanding = 0, rooms = 0;
  bool open = false;
  socket->onFrame = [&](const json::array& f) {
    if (Text(f[3]) != "phx_reply") return;
    --outstanding;
    const json::object* body = f[4].if_object();
    const json::value* response = body ? body->if_contains("response") : nullptr;
    if (response && Str(f[4], "status") == "ok" && !Str(*response, "game_id").empty()) ++rooms;
  };
  socket->onOpen = [&] { open = true; };
  socket->Open(port, account.token);
  std::string lobby = "lobby:" + account.handle;
  auto end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  auto guard = asio::make_work_guard(io);
  while (!open && Clock::now() < end) io.run_for(std::chrono::milliseconds(10));
  socket->Push(lobby, "phx_join", "{}", true);
  socket->Push(lobby, "configs", R"({"game":"pitchfall"})");
  outstanding += 2;
  for (int i = 0; Clock::now() < end; ++i) {
    // At most a window of requests in flight, so that the socket keeps reading its replies.
    while (outstanding < 64) {
      socket->Push(lobby, i % 8 == 7 ? "game" : "match",
                   i % 8 == 7 ? R"({"access":"public","variant":"classic"})" : R"({"config":"pf-invite"})");
      ++outstanding;
      ++i;
    }
    io.run_for(std::chrono::milliseconds(1));
  }
  socket->onFrame = nullptr;
  socket->Close();
  io.run_for(std::chrono::milliseconds(100));
  return rooms;
}

// Heartbeat round trips p99, quiet and during a login flood from 32 clients (right and wrong passwords and
// unknown addresses). The two are measured alike and side by side: quiet and flood windows take turns, so
// that other work on the machine falls on both, and each gathers over a thousand round trips.
std::pair<double, double> FloodHeartbeats(const Server& server, const std::vector<Account>& players,
                                          bool quick) {
  const int rounds = quick ? 1 : 4;
  const auto window = std::chrono::milliseconds(quick ? 300 : 2000);
  const auto settle = std::chrono::milliseconds(quick ? 100 : 500);
  Heartbeats beats(server.port(), players[0].token);
  std::mutex mutex;
  std::condition_variable changed;
  bool flooding = false, done = false;
  std::vector<std::thread> flood;
  for (int t = 0; t < 32; ++t) {
    flood.emplace_back([&, t] {
      HttpClient c(server.port());
      for (size_t i = t;; i += 32) {
        {
          std::unique_lock<std::mutex> lock(mutex);
          changed.wait(lock, [&] { return flooding || done; });
          if (done) return;
        }
        const Account& a = players[i % players.size()];
        if (t % 4 == 0) Login(c, a.email, "secret12");
        if (t % 4 == 1 || t % 4 == 2) Login(c, a.email, "wrong-password");
        if (t % 4 == 3) Login(c, "nobody" + std::to_string(i) + "@example.test", "wrong-password");
      }
    });
  }
  auto set = [&](bool on, bool end) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      flooding = on;
      done = end;
    }
    changed.notify_all();
  };
  // Each window starts a moment after the change, once the logins under way have ended or begun.
  auto gather = [&](std::vector<double>& into) {
    std::this_thread::sleep_for(settle);
    beats.Take();
    std::this_thread::sleep_for(window);
    auto got = beats.Take();
    into.insert(into.end(), got.begin(), got.end());
  };
  std::vector<double> quiet, busy;
  for (int r = 0; r < rounds; ++r) {
    set(false, false);
    gather(quiet);
    set(true, false);
    gather(busy);
  }
  set(false, true);
  for (auto& t : flood) t.join();
  for (auto* v : {&quiet, &busy}) {
    std::fprintf(stderr, "heartbeats %s: %zu, round trip p50 %.3f ms, p90 %.3f ms, p99 %.3f ms\n",
                 v == &quiet ? "quiet" : "in the flood", v->size(), Percentile(*v, 0.5), Percentile(*v, 0.9),
                 Percentile(*v, 0.99));
  }
  return {Percentile(quiet, 0.99), Percentile(busy, 0.99)};
}

// In a brief run the figures only show that each measure works and are not held to their limits.
bool quickRun = false;
bool allMet = true;

// `limit` is ">=N" or "<=N".
void Line(const char* name, double value, const char* limit) {
  std::printf("%s %.2f %s\n", name, value, limit);
  std::fflush(stdout);
  double bound = std::stod(limit + 2);
  if (!quickRun) allMet &= limit[0] == '>' ? value >= bound : value <= bound;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = argc > 1 && (std::string(argv[1]) == "--smoke" || std::string(argv[1]) == "--quick");
  quickRun = quick;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  fs::path binary = fs::canonical("/proc/self/exe").parent_path() / "pitchfall-server";
  fs::path work = fs::temp_directory_path() / ("pf-server-bench-" + std::to_string(getpid()));
  fs::create_directories(work);
  int status = 0;
  try {
    const std::vector<int> steps = quick ? std::vector<int>{5} : std::vector<int>{100, 200, 300, 400, 500};
    const int accounts = 2 * steps.back();
    std::vector<Account> players;
    {
      Server server(binary, work / "data", false);
      players = MakeAccounts(server.port(), accounts, 16);
      if (players.size() < static_cast<size_t>(accounts)) throw std::runtime_error("sign-ups failed");

      // Sign-ins: one client, then 32.
      double seconds = quick ? 0.3 : 4;
      double one = LoginRate(server.port(), players, 1, seconds);
      double many = LoginRate(server.port(), players, 32, seconds);
      Line("server_sign_in_scaling", many / one, ">=3");

      // Heartbeats, quiet and during a flood of right and wrong passwords and unknown addresses.
      auto [quiet, busy] = FloodHeartbeats(server, players, quick);
      Line("server_flood_heartbeat_ratio", busy / std::max(quiet, 1e-3), "<=5");
      std::fprintf(stderr, "heartbeat p99: %.3f ms quiet, %.3f ms in the flood\n", quiet, busy);
    }

    // Matches at real speed, a fresh start of the server on the same data for each step.
    int held = 0;
    for (int matches : steps) {
      Server server(binary, work / "data", false);
      double p99 = MatchReplyP99(server.port(), players, matches, quick ? 4 : 20);
      std::fprintf(stderr, "%d matches: reply p99 %.1f ms, server %.0f MB\n", matches, p99,
                   server.ResidentMb());
      if (p99 >= 200) break;
      held = matches;
    }
    Line("server_matches_at_200ms", held, ">=300");

    // A flood of rooms, and the memory a minute later.
    {
      Server server(binary, work / "data", true);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      double before = server.ResidentMb();
      int rooms = RoomFlood(server.port(), players[0], quick ? 1 : 10);
      double peak = server.ResidentMb();
      std::this_thread::sleep_for(std::chrono::seconds(quick ? 1 : 60));
      double after = server.ResidentMb();
      std::fprintf(stderr,
                   "room flood: %d rooms made; %.1f MB before, %.1f MB at its end, %.1f MB a %s later\n",
                   rooms, before, peak, after, quick ? "moment" : "minute");
      Line("server_room_flood_mb", after - before, "<=20");
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "server bench: %s\n", e.what());
    status = 1;
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return allMet ? status : 1;
}

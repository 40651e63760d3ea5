// pitchfall-server: the local platform server that the game talks to out of the box.
//
//   pitchfall-server                      serve on 127.0.0.1:4000, data in $XDG_DATA_HOME/pitchfall-server
//   pitchfall-server --port 4100 --data-dir /tmp/pf
//   pitchfall-server --probe              exit 0 when a Pitchfall server answers on the port, 1 otherwise
//   pitchfall-server --seed 7 --speed 20 --no-bot    fixed luck, fast timers, no computer opponent (tests)
//   pitchfall-server --fault /api/v1/users/me=html   a route that answers badly on purpose (tests)
//
// The data folder also holds identity.key, with which the game on this machine signs the ID tokens of its
// local test identity ("Sign in with Google" with nothing sent to Google); only tokens it signed sign in.
//
// REST lives under /api/v1 (and the card market under /market, /item, /wallet); the realtime socket is
// /socket/websocket?vsn=2.0.0&token=<access token>. Stop it with Ctrl-C.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "server/content/content.h"
#include "server/faults/faults.h"
#include "server/http/probe.h"
#include "server/server_app.h"

namespace {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "pitchfall-server";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "pitchfall-server";
  }
  return std::filesystem::current_path() / "pitchfall-server-data-dir";
}

}  // namespace

int main(int argc, char** argv) {
  pfserver::ServerOptions options;
  std::string dataDir = DefaultDataDir().string();
  std::string contentDir = pfserver::DefaultContentDir(std::filesystem::canonical("/proc/self/exe")).string();
  uint64_t seed = 0;
  bool probe = false, noBot = false, verbose = false, noTestIdentity = false;

  CLI::App app{"The local Pitchfall platform server"};
  app.add_option("--port", options.port, "Port on 127.0.0.1")->capture_default_str();
  app.add_option("--data-dir", dataDir, "Folder of the database and the token key")->capture_default_str();
  app.add_option("--content-dir", contentDir, "Folder of the content files (cards, catalogs, ...)")
      ->capture_default_str();
  auto* seedOption = app.add_option("--seed", seed, "Fixes the luck of matches and bots");
  app.add_option("--speed", options.speed, "Game timers run this many times faster")
      ->check(CLI::Range(0.1, 1000.0));
  app.add_flag("--no-bot", noBot, "No computer opponent for random matches");
  app.add_flag("--no-test-identity", noTestIdentity, "Refuse the local test identity at Google sign-in");
  std::string identityKey;
  app.add_option("--identity-key", identityKey,
                 "Key file that signs the local test identity (made when missing; default: identity.key in "
                 "the data folder)");
  bool noLimits = false;
  app.add_flag("--no-sign-in-limits", noLimits, "No rate limits on sign-up and login (load tests only)");
  app.add_flag("--probe", probe, "Exit 0 when a Pitchfall server answers on the port, 1 otherwise");
  app.add_flag("--verbose", verbose, "Log every connection");
  app.add_option("--fault", options.faults, "PATH=KIND: that route answers badly on purpose (tests)")
      ->check([](const std::string& text) {
        std::string error;
        return pfserver::ParseFault(text, error) ? std::string() : error;
      });
  app.add_option("--fault-file", options.faultFile, "More faults, one a line, read again when it changes");
  CLI11_PARSE(app, argc, argv);

  if (probe) return pfserver::ProbeServer(options.port, std::chrono::milliseconds(800)) ? 0 : 1;

  auto logger = spdlog::stderr_color_mt("pitchfall-server");
  logger->set_pattern("%H:%M:%S %^%l%$ %v");
  spdlog::set_default_logger(logger);
  spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::info);

  options.dataDir = dataDir;
  options.contentDir = contentDir;
  if (*seedOption) options.seed = seed;
  options.bots = !noBot;
  options.testIdentity = !noTestIdentity;
  options.identityKeyFile = identityKey;
  options.signInLimits = !noLimits;

  try {
    pfserver::ServerApp server(options);
    if (auto ec = server.Listen()) {
      if (ec == std::errc::address_in_use) {
        spdlog::error("port {} is already in use; stop the other server or pick another --port",
                      options.port);
      } else {
        spdlog::error("cannot listen on 127.0.0.1:{}: {}", options.port, ec.message());
      }
      return 1;
    }
    spdlog::info("serving on http://127.0.0.1:{} (data in {})", server.Port(), dataDir);

    // Signals are waited for on a thread of their own, so that the server's loop stays free of them.
    boost::asio::io_context signals;
    boost::asio::signal_set set(signals, SIGINT, SIGTERM);
    set.async_wait([&server](const boost::system::error_code& ec, int sig) {
      if (!ec) spdlog::info("stopping ({})", sig == SIGINT ? "SIGINT" : "SIGTERM");
      server.Stop();
    });
    std::thread waiter([&signals] { signals.run(); });
    server.Run();
    signals.stop();
    waiter.join();
  } catch (const std::exception& e) {
    spdlog::error("{}", e.what());
    return 1;
  }
  return 0;
}

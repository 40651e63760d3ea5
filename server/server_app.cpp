/*
 * Builds the server's parts in dependency order and runs them on one io_context. Content, database
 * and signing key make up the store and REST contexts, which feed the router and the realtime hub,
 * and the HTTP server sits on top of both. The constructor migrates and seeds the database before
 * a port can be opened; callers then use Listen and Run. Stop and SetClockForTests only post work
 * to the loop, so shared state changes on the loop's thread.
 */
#include "server/server_app.h"

#include <spdlog/spdlog.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <filesystem>

#include "server/auth/signing_key.h"
#include "server/content/content.h"
#include "server/core/cpu_turns.h"
#include "server/core/scheduler.h"
#include "server/core/time_text.h"
#include "server/faults/faults.h"
#include "server/http/http_server.h"
#include "server/http/router.h"
#include "server/realtime/hub.h"
#include "server/rest/routes.h"
#include "server/store/market.h"

namespace pfserver {

struct ServerApp::Impl {
  explicit Impl(ServerOptions o)
      : options(std::move(o)),
        content(Content::Load(options.contentDir)),
        db(Prepare(options.dataDir) / "pitchfall.db"),
        signer(LoadOrCreateSigningKey(options.dataDir / "signing.key")),
        store{db, content, [this] { return clock ? clock() : UnixNow(); }},
        rest{store, signer, options, IdentityKey(options),
             options.signInLimits ? SignInLimits{} : SignInLimits::Off()},
        scheduler(io, options.speed),
        hub(rest, scheduler),
        faults(ParseFaults(options.faults), options.faultFile),
        faultyRealtime(hub, faults),
        http(io, router, faults.Empty() ? static_cast<RealtimeEndpoint&>(hub) : faultyRealtime,
             Limits(options)) {
    // The schema comes first because seeding needs its tables.
    MigrateSchema(db);
    Market(store).SeedHouse();
    AddAllRoutes(router, rest);
    if (!faults.Empty()) {
      router.SetReplyFilter(
          [this](const HttpRequest& request, HttpResponse& reply) { faults.Apply(request, reply); });
      spdlog::warn("fault switches are on: replies and frames may be broken on purpose");
    }
  }

  // An empty result means that test identities are switched off. Otherwise the key comes from
  // identityKeyFile, or from identity.key in the data folder when no file is named.
  static std::string IdentityKey(const ServerOptions& options) {
    if (!options.testIdentity) return "";
    return LoadOrCreateSigningKey(options.identityKeyFile.empty() ? options.dataDir / "identity.key"
                                                                  : options.identityKeyFile);
  }

  static ConnectionLimits Limits(const ServerOptions& options) {
    ConnectionLimits wanted;
    wanted.connections = options.maxConnections;
    wanted.sockets = options.maxSockets;
    return LimitsWithin(RaiseOpenFileLimit(), wanted);
  }

  static std::vector<Fault> ParseFaults(const std::vector<std::string>& texts) {
    std::vector<Fault> out;
    for (const auto& text : texts) {
      std::string error;
      auto fault = ParseFault(text, error);
      // The first bad text ends construction with the parser's own message, so the server does not
      // start with only some of its faults.
      if (!fault) throw std::runtime_error(error);
      out.push_back(*fault);
    }
    return out;
  }

  // Returns its argument so that it can run inside the db initializer. The signer is declared
  // after db and therefore finds the folder in place.
  static const std::filesystem::path& Prepare(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot create the data folder " + dir.string() + ": " + ec.message());
    // Replaces the mode instead of adding to it: a folder with 755 becomes 700.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    return dir;
  }

  // Members are built in this order and destroyed in reverse. options comes first since the other
  // initializers read it, and http comes last since it refers to io, router and the hub.
  ServerOptions options;
  Content content;
  Database db;
  TokenSigner signer;
  // Empty means real time. The store's lambda looks here at each call, so a clock set later takes
  // effect without rebuilding the store.
  std::function<int64_t()> clock;
  StoreContext store;
  RestContext rest;
  boost::asio::io_context io;
  AsioScheduler scheduler;
  Router router;
  RealtimeHub hub;
  FaultPlan faults;
  FaultyRealtime faultyRealtime;
  HttpServer http;
};

ServerApp::ServerApp(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

ServerApp::~ServerApp() = default;

std::error_code ServerApp::Listen() { return impl_->http.Listen(impl_->options.port); }

uint16_t ServerApp::Port() const { return impl_->http.Port(); }

void ServerApp::Run() {
  // The loop wakes for every request and frame and is done in a fraction of a millisecond. Without this
  // it could wait out a hashing worker's or another program's whole turn on its processor first: a flood
  // of logins then held heartbeats up by several milliseconds.
  AskShortTurns();
  // Without the guard run() would return as soon as no work was pending; with it, the loop lasts
  // until io.stop().
  auto guard = boost::asio::make_work_guard(impl_->io);
  impl_->io.run();
}

void ServerApp::Stop() {
  // Returns before the shutdown has happened. New connections are refused before the hub closes
  // its own, and io.stop() comes last because handlers still queued after it would not run.
  boost::asio::post(impl_->io, [impl = impl_.get()] {
    impl->http.StopAccepting();
    impl->hub.CloseAll();
    impl->scheduler.CancelAll();
    impl->io.stop();
  });
}

void ServerApp::SetClockForTests(std::function<int64_t()> now) {
  // Posted because the loop's thread reads clock; until the post runs, the store still sees the
  // old one. An empty function brings real time back.
  boost::asio::post(impl_->io, [impl = impl_.get(), now = std::move(now)] { impl->clock = now; });
}

}  // namespace pfserver

// The time to build the deck screen for 400 cards over that for 20: the catalogue reply, a tile per card
// with its statistics, the sort and the first layout. The platform answers at once from memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/fake_http_client.h"
#include "engine/scene/runtime.h"
#include "engine/storage/device_storage.h"
#include "engine/system/system.h"
#include "engine/ui/ui.h"
#include "foundation/preferences/session_preferences.h"
#include "hub/deck/deck_collection_script.h"
#include "hub/deck/deck_screen.h"
#include "match/cards/resource_provide.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "support/fake_renderer.h"

namespace {

using engine::net::HttpRequest;
using engine::net::HttpResponse;

// A catalogue of `n` cards, half of them owned; every owned card has its statistics.
struct Platform {
  explicit Platform(int n) {
    std::string items, owned;
    for (int i = 0; i < n; ++i) {
      std::string code = "card_" + std::to_string(i);
      if (!items.empty()) items += ",";
      items += R"({"name":"Card )" + std::to_string(i) + R"(","code":")" + code + R"(","item_id":"l)" +
               std::to_string(i) + R"(","item_type":")" + (i % 2 ? "bowl" : "bat") + R"(","price":500})";
      if (i % 2 == 0) {
        if (!owned.empty()) owned += ",";
        owned +=
            R"({"code":")" + code + R"(","id":"inv)" + std::to_string(i) + R"(","level":1,"properties":{}})";
      }
    }
    catalog = R"({"items":[)" + items + "]}";
    inventory = "[" + owned + "]";
  }
  HttpResponse Answer(const HttpRequest& r) const {
    if (r.url.ends_with("/catalogs/cardc")) return {200, catalog, {}};
    if (r.url.ends_with("/inventory_items")) return {200, inventory, {}};
    if (r.url.find("/properties/user/items/") != std::string::npos)
      return {200, R"({"xp_total":)" + std::to_string(r.url.size() % 97) + "}", {}};
    return {404, R"({"status":"error"})", {}};
  }
  std::string catalog, inventory;
};

struct Bench {
  pf::test::FakeRenderer renderer;
  engine::MemorySystemServices system;
  engine::ManualClock clock;
  engine::Runtime runtime{engine::RuntimeOptions{.clock = &clock, .poolThreads = 1}};
  engine::ui::EventSystem events{runtime};
  std::shared_ptr<engine::net::FakeHttpClient> http = std::make_shared<engine::net::FakeHttpClient>();
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "pf-bench-deck";
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SecretStore> secrets;
  std::map<int, std::unique_ptr<Platform>> platforms;
  int size = 0;

  Bench() {
    runtime.Provide<engine::Renderer>(&renderer);
    runtime.Provide<engine::SystemServices>(&system);
    events.Install();
    std::filesystem::create_directories(folder);
    prefs = std::make_unique<engine::Preferences>(folder / "preferences.json");
    secrets = std::make_unique<engine::SecretStore>(folder);
    engine::DeviceStorage::Install(*prefs, *secrets);
    Orvane::Realtime::OrvaneApiClient::SetHttpClientFactory([this] { return http; });
    http->SetHandler([this](const HttpRequest& r) { return platforms.at(size)->Answer(r); });
    auto settings = std::make_shared<Orvane::OrvaneServerSettings>();
    settings->apiServerHost = "api.test";
    settings->useSecureProtocol = false;
    runtime.Scenes().Register("Deck", [this, settings](engine::Scene& s) {
      auto& facade = s.Root().AddChild("Api").Add<Orvane::Realtime::OrvaneApiManager>();
      facade.settings = settings;
      auto& cache = s.Root().AddChild("Cache").Add<Orvane::Realtime::OrvaneIngameApiManager>();
      cache.settings = settings;
      Orvane::Realtime::CatalogItem ctu;
      ctu.code = "ctu";
      ctu.item_code = "bat";
      ctu.item_property_metric_value = 50;
      cache.UpgradeData.level_upgrades = {ctu};
      deck = &hub::BuildDeckScreen(s.Root());
    });
  }
  ~Bench() {
    engine::DeviceStorage::Uninstall();
    prefs.reset();
    secrets.reset();
    std::filesystem::remove_all(folder);
  }

  // One build: a fresh scene, the deck opened (the catalogue, a tile per card, the sort) and laid out.
  int Build(int n) {
    // Another size is another platform: nothing read from the last one is kept.
    if (size != n) Orvane::Realtime::OrvaneApiClient::ForgetEverything();
    size = n;
    if (!platforms.count(n)) platforms[n] = std::make_unique<Platform>(n);
    Orvane::SessionPreferences::SetCardsList("");
    runtime.Scenes().LoadNow("Deck");
    runtime.Advance(1.0 / 60.0);
    deck->Open();
    runtime.Advance(1.0 / 60.0);
    // Statistics the device has not read yet come from a pool thread first (the first build of each size):
    // the tiles follow on a later frame.
    for (int frame = 0; frame < 6000 && static_cast<int>(deck->CardItems.size()) != n; ++frame) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      runtime.Advance(1.0 / 60.0);
    }
    return static_cast<int>(deck->CardItems.size());
  }
  hub::DeckCollectionScript* deck = nullptr;
};

Bench* bench = nullptr;

void BuildDeck(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(bench->Build(n));
}

class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration) {
        // "deck_build/400/...": keyed by the deck's size.
        std::string name = run.benchmark_name();
        std::size_t from = name.find('/') + 1;
        times[name.substr(from, name.find('/', from) - from)] = run.GetAdjustedRealTime();
      }
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  Bench b;
  bench = &b;
  // Both sizes build every card.
  if (int built20 = b.Build(20), built400 = b.Build(400); built20 != 20 || built400 != 400) {
    std::fprintf(stderr, "the deck did not build a tile per card (%d of 20, %d of 400)\n", built20, built400);
    return 1;
  }
  // `--smoke`: one build of each size, to show that both run; the figure is then not a measurement.
  const bool smoke = argc > 1 && std::string_view(argv[1]) == "--smoke";
  if (smoke) --argc, ++argv;
  auto* deck = benchmark::RegisterBenchmark("deck_build", BuildDeck)->Arg(20)->Arg(400)->UseRealTime();
  if (smoke)
    deck->Iterations(1);
  else
    deck->MinTime(0.5);
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  double ratio = collector.times.at("400") / collector.times.at("20");
  std::printf("deck_400_vs_20 %.2f 25\n", ratio);
  return smoke || ratio <= 25.0 ? 0 : 1;
}

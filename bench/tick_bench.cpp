// The tick cutter against simdjson's on-demand parser cutting the same fields out of the same payload of
// eight timer events. Prints one line: tick_cut_vs_simdjson <our time / simdjson's time> <limit>.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/realtime/orvane_json_parser.h"

namespace {

using Orvane::Realtime::RawEvent;

std::string Payload() {
  std::string payload = "{\"events\":[";
  for (int i = 0; i < 8; ++i) {
    if (i) payload += ',';
    payload += "[" + std::to_string(1700000000000LL + i * 1000) + R"(,"timers","turn","decr",{"Id":"p)" +
               std::to_string(i % 2 + 1) + R"(","Timer":)" + std::to_string(20 - i) + R"(,"Value":1}])";
  }
  payload += "]}";
  return payload;
}

const std::string& TheTick() {
  static const std::string tick = Payload();
  return tick;
}

void TickCut(benchmark::State& state) {
  const std::string& payload = TheTick();
  for (auto _ : state) {
    auto events = Orvane::Realtime::OrvaneJsonParser::RawEventsFromJson(payload);
    benchmark::DoNotOptimize(events);
  }
}

void SimdjsonCut(benchmark::State& state) {
  simdjson::padded_string padded(TheTick());
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    std::vector<RawEvent> events;
    events.reserve(8);
    simdjson::ondemand::document doc = parser.iterate(padded);
    for (simdjson::ondemand::field member : doc.get_object()) {
      for (simdjson::ondemand::array event : member.value().get_array()) {
        RawEvent& e = events.emplace_back();
        auto it = event.begin();
        e.At = std::int64_t((*it).get_int64());
        ++it;
        e.Ctx = std::string(std::string_view((*it).get_string()));
        ++it;
        e.Type = std::string(std::string_view((*it).get_string()));
        ++it;
        e.Name = std::string(std::string_view((*it).get_string()));
        ++it;
        simdjson::ondemand::object body = (*it).get_object();
        e.BodyStr = std::string(std::string_view(body.raw_json()));
      }
    }
    benchmark::DoNotOptimize(events);
  }
}

// Keeps the timings of each benchmark, in the order they ran, instead of printing them.
class Collector : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration) {
        std::string name = run.benchmark_name();
        times[name.substr(0, name.find('/'))].push_back(run.GetAdjustedCPUTime());
      }
  }
  std::map<std::string, std::vector<double>> times;
};

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Both cut the same records.
  auto ours = Orvane::Realtime::OrvaneJsonParser::RawEventsFromJson(TheTick());
  if (!ours || ours->size() != 8 || (*ours)[7].BodyStr != R"({"Id":"p2","Timer":13,"Value":1})") {
    std::fprintf(stderr, "the tick cutter read the payload wrongly\n");
    return 1;
  }
  // `--smoke`: one pass of each, to show that both run; the figure is then not a measurement.
  const bool smoke = argc > 1 && std::string_view(argv[1]) == "--smoke";
  if (smoke) --argc, ++argv;
  // Short runs of the two taken in turn, and the median of each round's ratio: a busy machine then slows both
  // sides of a ratio alike, rather than whichever side happened to run while another process took the core.
  const int rounds = smoke ? 1 : 15;
  for (int round = 0; round < rounds; ++round)
    for (auto* b : {benchmark::RegisterBenchmark("tick_cut", TickCut),
                    benchmark::RegisterBenchmark("simdjson_cut", SimdjsonCut)})
      if (smoke)
        b->Iterations(1);
      else
        b->MinTime(0.03);
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  if (!collector.times.count("tick_cut") || !collector.times.count("simdjson_cut")) {
    std::fprintf(stderr, "the ratio needs both benchmarks\n");
    return 1;
  }
  const auto& cut = collector.times.at("tick_cut");
  const auto& theirs = collector.times.at("simdjson_cut");
  std::vector<double> ratios;
  for (std::size_t i = 0; i < std::min(cut.size(), theirs.size()); ++i) ratios.push_back(cut[i] / theirs[i]);
  const double ratio = Median(ratios);
  std::fprintf(stderr, "tick cut %.0f ns, simdjson %.0f ns (medians of %zu rounds)\n", Median(cut),
               Median(theirs), ratios.size());
  std::printf("tick_cut_vs_simdjson %.2f 1.5\n", ratio);
  return smoke || ratio <= 1.5 ? 0 : 1;
}

// A 20,000-letter name, as a broken or hostile server might send, laid out with the game's fonts in a
// 600-unit box in each of the ways a label fits its text. One line "name value limit":
//   text_20000_ms   the slowest way's median time to lay it out, in milliseconds
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/sdl/sdl_host.h"
#include "engine/ui/ui.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Way {
  const char* name;
  engine::ui::TextOverflow overflow;
  bool wrap;
  float height;
};

}  // namespace

int main(int argc, char** argv) {
  // `--smoke`: one layout of each way, to show that the bench runs; the figure is then not held.
  const bool smoke = argc > 1 && std::string_view(argv[1]) == "--smoke";
  try {
    engine::Runtime runtime;
    engine::HostOptions options;
    options.offscreen = true;
    engine::SdlHost host(runtime, options);
    engine::ui::EventSystem events(runtime);
    events.Install();

    std::string name;
    for (int i = 0; i < 20000; ++i) name += static_cast<char>('a' + (i * 7) % 26);
    const Way ways[] = {{"ellipsis", engine::ui::TextOverflow::Ellipsis, false, 60},
                        {"ellipsis_wrapped", engine::ui::TextOverflow::Ellipsis, true, 120},
                        {"shrink", engine::ui::TextOverflow::Shrink, false, 60},
                        {"wrap", engine::ui::TextOverflow::Wrap, true, 60}};
    const int rounds = smoke ? 1 : 15;
    double slowest = 0;
    for (const Way& way : ways) {
      std::vector<double> ms;
      for (int round = 0; round < rounds; ++round) {
        engine::Node& node = runtime.Scenes().Persistent().Root().AddChild("Name");
        node.sizeDelta = {600, way.height};
        auto& text = node.Add<engine::ui::Text>(name);
        text.fontSize = 40;
        text.overflow = way.overflow;
        text.wrap = way.wrap;
        auto start = Clock::now();
        const auto& layout = text.CurrentLayout();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (layout.lines.empty() || layout.width > 600.5f) {
          std::fprintf(stderr, "the %s layout did not fit the box\n", way.name);
          return 1;
        }
        node.Destroy();
        runtime.Frame();
      }
      std::sort(ms.begin(), ms.end());
      const double median = ms[ms.size() / 2];
      std::fprintf(stderr, "text %s: %.3f ms (median of %d)\n", way.name, median, rounds);
      slowest = std::max(slowest, median);
    }
    std::printf("text_20000_ms %.2f 5\n", slowest);
    return smoke || slowest <= 5 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pf_bench_text: %s\n", e.what());
    return 1;
  }
}

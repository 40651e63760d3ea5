#pragma once
// The cricket match scene, "Pitchfall", which the hub loads additively over itself: the match manager, the
// lobby flow and the phase director first, then every screen of the match.
#include <memory>

namespace engine {
class Scene;
class Node;
}  // namespace engine
namespace foundation {
struct MatchMakingConfig;
}

namespace Tessaro::Pitchfall {

inline constexpr const char* kSceneName = "Pitchfall";

struct PitchfallSceneOptions {
  // What the hub asked for; the shared asset when empty.
  std::shared_ptr<foundation::MatchMakingConfig> matchMaking;
};

void BuildPitchfallScene(engine::Scene& scene, const PitchfallSceneOptions& options = {});

}  // namespace Tessaro::Pitchfall

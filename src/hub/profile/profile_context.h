#pragma once
// An alternative profile screen on the context framework: rings of challenge and tournament results and
// paired bars that compare the player with the best value among players. It draws only what the response
// signal brings, and nothing in the game sends it; the live profile is the profile popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/context/signal.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "foundation/context/base_context.h"
#include "foundation/navigation/ui_view.h"
#include "hub/profile/profile_records.h"

namespace engine::ui {
class Text;
class Image;
class Slider;
}  // namespace engine::ui

namespace com::tessarogames::profile::v2 {

// The player's name.
class GetProfileSignal : public engine::Signal<std::string> {};
class ProfileResponseDataSignal : public engine::Signal<Profile> {};

// One ring: a segment per value, coloured in turn, running clockwise from the start angle.
class circleItem : public foundation::UIView {
 public:
  // Each builds one segment under the node given.
  std::function<engine::ui::Image&(engine::Node&)> challengeSegment, tournamentSegment;

  void initilize(const std::vector<int>& values, const std::vector<engine::Color>& colors, float startAngle,
                 int total);
  void InstantiateTournamentData(const std::vector<int>& values, const std::vector<engine::Color>& colors,
                                 float startAngle, int total);

 private:
  void Build(const std::function<engine::ui::Image&(engine::Node&)>& segment, const std::vector<int>& values,
             const std::vector<engine::Color>& colors, float angle, int total);
};

// A highest bar and a player bar, each a slider with its text and fill area.
struct ComparisonBar {
  engine::Ref<engine::ui::Slider> highest, player;
  engine::Ref<engine::ui::Text> highestText, playerText;
  engine::Ref<engine::Node> highestFillArea, playerFillArea;
};

class ProfileView : public foundation::UIView {
 public:
  engine::Ref<engine::Node> ProfileScrollContainer;
  engine::Ref<engine::ui::Text> m_playerNameText, m_playerLevelText, m_honorRankText, m_winningStreakText;
  engine::Ref<engine::ui::Image> m_playerIcon;
  std::vector<engine::Color> m_challengeColors;
  engine::Ref<circleItem> CircleItemView;
  engine::Ref<engine::ui::Text> m_ChallengedrawsText, m_ChallengelossesText, m_ChallengewinssText,
      m_tournamentdrawsText, m_tournamentlossesText, m_tournamentwinsText;
  ComparisonBar m_matches, m_runs, m_strikeRate, m_battingAvg, m_highScore, m_notOuts;
  ComparisonBar m_bowlingMatches, m_wickets, m_bowlingAvg, m_economy;

  void UpdateView(const Profile& profile);
  void ComparisonOfBattingGraph();
  void ComparisonOfBowlingGraph();
};

class ProfileMediator : public foundation::UIMediator {
 public:
  std::shared_ptr<GetProfileSignal> getProfileSignal;
  std::string m_userName;

  ProfileView& view() const { return ViewAs<ProfileView>(); }
  void Inject(engine::Injector& injector) override;
  void onViewEnable() override { view().OnShow(true); }
  void onViewDisable() override { view().OnShow(false); }
  void onProfileDataResponse(Profile profile) { view().UpdateView(profile); }
};

class ProfileContext : public common::BaseContext {
 public:
  using BaseContext::BaseContext;

 protected:
  void MapBindings() override;
};

// Creates its context as soon as it is created.
class ProfileBootStrap : public engine::ContextView {
 protected:
  void OnCreate() override;
};

ProfileBootStrap& BuildProfileScreen(engine::Node& parent);

}  // namespace com::tessarogames::profile::v2

/*
 * Builds the profile screen in code and fills it from a profile record. BuildProfileScreen makes
 * the nodes and stores references to them in ProfileView; UpdateView later writes the texts, the
 * ring segments and the paired comparison bars through those references. Each bar goes through
 * ShowValues, then Compare, then ShowFillAreas, and this order matters because the last two read
 * the values the sliders hold. ProfileContext binds the request and response signals and ties the
 * view to its mediator, which listens for the response.
 */
#include "hub/profile/profile_context.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/json/codec.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"

namespace com::tessarogames::profile::v2 {

ProfileData ReadProfileData(std::string_view json) { return engine::json::FromJson<ProfileData>(json); }

namespace {

// Halves go to the even neighbour.
std::string Rounded(float value) { return std::to_string(static_cast<long>(std::nearbyint(value))); }
// Cuts the fraction off: 7.9 gives "7". It serves the counts, which are whole numbers turned into
// float; a float holds these exactly up to 16777216.
std::string Plain(float value) { return std::to_string(static_cast<long>(value)); }

// Both sliders run from 0 to the sum of the two values, so their lengths can be compared. With
// highest 60 and player 20 the range is 80, and the bars fill to 0.75 and 0.25.
void ShowValues(ComparisonBar& bar, float highest, float player, bool rounded) {
  for (auto* slider : {bar.highest.Get(), bar.player.Get()}) {
    if (slider) {
      // The range goes in before the values, so that these meet the new range and not the previous
      // profile's.
      slider->minValue = 0;
      slider->maxValue = highest + player;
    }
  }
  if (bar.highest) bar.highest->SetValue(highest, false);
  if (bar.player) bar.player->SetValue(player, false);
  // The number is read back from the slider, so text and bar agree; without a slider the raw value
  // is shown.
  float shownHighest = bar.highest ? bar.highest->Value() : highest;
  float shownPlayer = bar.player ? bar.player->Value() : player;
  theme::SetText(bar.highestText, rounded ? Rounded(shownHighest) : Plain(shownHighest));
  theme::SetText(bar.playerText, rounded ? Rounded(shownPlayer) : Plain(shownPlayer));
}

// A bar at zero hides its fill area altogether. A missing slider leaves the area as it is.
void ShowFillAreas(ComparisonBar& bar) {
  if (bar.highest) theme::SetShown(bar.highestFillArea, bar.highest->Value() > 0);
  if (bar.player) theme::SetShown(bar.playerFillArea, bar.player->Value() > 0);
}

// Hides the highest figure once the player has reached it. A tie counts, so 50 against 50 hides
// it, and so does 0 against 0.
void Compare(ComparisonBar& bar) {
  if (bar.highest && bar.player && bar.highestText && bar.player->Value() >= bar.highest->Value())
    bar.highestText->SetEnabled(false);
}

}  // namespace

// Adds one ring segment per value, each starting where the one before it ended. Values {1, 1, 2}
// with total 4 and angle 0 give fills of 0.25, 0.25 and 0.5 at angles 0, -90 and -180. The ring
// closes only when `total` is the sum of the values.
void circleItem::Build(const std::function<engine::ui::Image&(engine::Node&)>& segment,
                       const std::vector<int>& values, const std::vector<engine::Color>& colors, float angle,
                       int total) {
  if (!segment) return;
  for (std::size_t i = 0; i < values.size(); ++i) {
    engine::ui::Image& image = segment(node());
    // A value without a matching colour keeps the colour its segment was made with.
    if (i < colors.size()) image.color = colors[i];
    image.type = engine::ui::Image::Type::Filled;
    image.fillMethod = engine::ui::Image::FillMethod::Radial360;
    // The test for a zero total avoids a division by zero, and the casts keep the fraction: as
    // integers, 1 / 4 would be 0.
    float fill =
        values[i] == 0 || total == 0 ? 0.f : static_cast<float>(values[i]) / static_cast<float>(total);
    image.fillAmount = fill;
    image.node().localEuler = {0, 0, angle};
    angle -= fill * 360;
  }
}

// Differs from InstantiateTournamentData only in the segment factory; both add their segments
// under this same node.
void circleItem::initilize(const std::vector<int>& values, const std::vector<engine::Color>& colors,
                           float startAngle, int total) {
  Build(challengeSegment, values, colors, startAngle, total);
}

void circleItem::InstantiateTournamentData(const std::vector<int>& values,
                                           const std::vector<engine::Color>& colors, float startAngle,
                                           int total) {
  Build(tournamentSegment, values, colors, startAngle, total);
}

void ProfileView::UpdateView(const Profile& profile) {
  // Every update puts the scrolled content back to its starting place, keeping the depth of the
  // view's own node.
  if (ProfileScrollContainer)
    ProfileScrollContainer->SetLocalPosition({0.1f, -384.3f, node().LocalPosition().z});

  const ProfileInfo& info = profile.profileInfo;
  if (m_playerIcon) {
    if (auto* assets = GetRuntime().Service<engine::Assets>()) {
      // "default" has a picture name of its own; any other value is appended, so "3" gives
      // "ProfilePics-3". If the sprite isn't found, the icon stays as it was.
      std::string name =
          info.profilePic == "default" ? "PlayerJoin-SprPlayerProfileIcon" : "ProfilePics-" + info.profilePic;
      if (auto sprite = assets->LoadSprite("TP_Atlas/UI_Mainmenu/" + name)) m_playerIcon->sprite = sprite;
    }
  }
  theme::SetText(m_playerNameText, info.playerName);
  theme::SetText(m_playerLevelText, info.playerLevel);
  theme::SetText(m_honorRankText, std::to_string(info.playerHonorRank));
  theme::SetText(m_winningStreakText, "WS:" + std::to_string(profile.winningStreak));

  const Challenges& c = profile.matchStats.challenges;
  theme::SetText(m_ChallengedrawsText, "D: " + std::to_string(c.draws));
  theme::SetText(m_ChallengelossesText, "L: " + std::to_string(c.losses));
  theme::SetText(m_ChallengewinssText, "W: " + std::to_string(c.wins));
  const Tournaments& t = profile.matchStats.tournaments;
  theme::SetText(m_tournamentdrawsText, "D: " + std::to_string(t.draws));
  theme::SetText(m_tournamentlossesText, "L: " + std::to_string(t.losses));
  theme::SetText(m_tournamentwinsText, "W: " + std::to_string(t.wins));
  if (CircleItemView) {
    // The order draws, losses, wins must match m_challengeColors, which pairs with it by index.
    // The sum as total closes the ring; with no matches played every fill is 0.
    CircleItemView->initilize({c.draws, c.losses, c.wins}, m_challengeColors, 0, c.draws + c.losses + c.wins);
    CircleItemView->InstantiateTournamentData({t.draws, t.losses, t.wins}, m_challengeColors, 0,
                                              t.draws + t.losses + t.wins);
  }

  // The last argument picks the number format: false for counts, which are cut to whole numbers,
  // and true for rates and averages, which are rounded.
  const BattingStats& bat = profile.battingStats;
  ShowValues(m_matches, static_cast<float>(bat.matches.highestMatchesCount),
             static_cast<float>(bat.matches.playerTotalMatches), false);
  ShowValues(m_runs, static_cast<float>(bat.runs.highestRuns), static_cast<float>(bat.runs.playerTotalRuns),
             false);
  ShowValues(m_strikeRate, bat.strikeRate.highestSR, bat.strikeRate.playerSR, true);
  ShowValues(m_battingAvg, bat.battingAvg.highestBattingAvg, bat.battingAvg.playerBattingAvg, true);
  ShowValues(m_highScore, static_cast<float>(bat.highScore.highestHighScore),
             static_cast<float>(bat.highScore.playerHighScore), false);
  ShowValues(m_notOuts, static_cast<float>(bat.notOuts.highestTotalNotOuts),
             static_cast<float>(bat.notOuts.playerTotalNotOuts), false);
  // Has to follow the ShowValues calls above, since it compares what the sliders hold now.
  ComparisonOfBattingGraph();
  for (ComparisonBar* bar : {&m_matches, &m_runs, &m_strikeRate, &m_battingAvg, &m_highScore, &m_notOuts})
    ShowFillAreas(*bar);

  const BowlingStats& bowl = profile.bowlingStats;
  ShowValues(m_bowlingMatches, static_cast<float>(bowl.matches.highestMatchesCount),
             static_cast<float>(bowl.matches.playerTotalMatches), false);
  ShowValues(m_wickets, static_cast<float>(bowl.wickets.highestWickets),
             static_cast<float>(bowl.wickets.playerTotalWickets), false);
  ShowValues(m_bowlingAvg, bowl.bowlingAvg.highestbowlingAvg, bowl.bowlingAvg.playerbowlingAvg, true);
  ShowValues(m_economy, bowl.economy.highestEconomy, bowl.economy.playerEconomy, true);
  ComparisonOfBowlingGraph();
  for (ComparisonBar* bar : {&m_bowlingMatches, &m_wickets, &m_bowlingAvg, &m_economy}) ShowFillAreas(*bar);
}

void ProfileView::ComparisonOfBattingGraph() {
  for (ComparisonBar* bar : {&m_matches, &m_runs, &m_strikeRate, &m_battingAvg, &m_highScore, &m_notOuts})
    Compare(*bar);
}

void ProfileView::ComparisonOfBowlingGraph() {
  for (ComparisonBar* bar : {&m_bowlingMatches, &m_wickets, &m_bowlingAvg, &m_economy}) Compare(*bar);
}

// The view's mediator gets the signal for requests and subscribes to the one that brings the
// answer.
void ProfileMediator::Inject(engine::Injector& in) {
  getProfileSignal = in.Get<GetProfileSignal>();
  Listen<ProfileResponseDataSignal>(in, &ProfileMediator::onProfileDataResponse);
}

// Both signals are singletons, so whoever sends and whoever listens get the same object; with
// separate ones a dispatch would reach nobody.
void ProfileContext::MapBindings() {
  GetInjector().BindSingleton<GetProfileSignal>();
  GetInjector().BindSingleton<ProfileResponseDataSignal>();
  BindMediator<ProfileView, ProfileMediator>();
}

void ProfileBootStrap::OnCreate() { Launch<ProfileContext>(); }

namespace {

// A line of the profile, centred on `at`.
engine::ui::Text& Label(engine::Node& parent, std::string name, engine::Vec2 at, float width = 336) {
  return theme::TextOn(theme::Place(parent, std::move(name), theme::Size{width, 56}, theme::At{at}), "",
                       theme::style::Body.Overflowing(engine::ui::TextOverflow::Wrap));
}

// Makes one row of two tracks, the highest value on the left and the player's on the right.
// Centred at -216 and 216 and 384 wide, they leave a gap of 48 between them. `side` serves as the
// prefix of the node names and also chooses the fill colour.
ComparisonBar Bar(engine::Node& parent, const std::string& name, float y) {
  ComparisonBar bar;
  auto slider = [&](const std::string& side, float x, engine::Ref<engine::ui::Slider>& out,
                    engine::Ref<engine::ui::Text>& text, engine::Ref<engine::Node>& fill) {
    engine::Node& track = theme::Place(parent, side + name, theme::Size{384, 48}, theme::At{x, y});
    track.Add<engine::ui::Image>(theme::color::Panel);
    auto& s = track.Add<engine::ui::Slider>();
    // The slider only displays a value; the player must not be able to drag it.
    s.interactable = false;
    engine::Node& area = theme::Fill(track, side + name + "FillArea");
    // This `bar` is the fill node and hides the outer ComparisonBar of the same name, which the
    // lambda reaches only through its reference parameters.
    engine::Node& bar = area.AddChild("Fill");
    bar.Add<engine::ui::Image>(side == "highest" ? theme::color::Gold : theme::color::Turf);
    s.fillRect = &bar;
    out = &s;
    fill = &area;
    // The text hangs on the track and not on the fill area, so it stays visible when ShowFillAreas
    // hides an empty bar.
    text = &Label(track, side + name + "Text", {0, 48}, 384);
  };
  slider("highest", -216, bar.highest, bar.highestText, bar.highestFillArea);
  slider("player", 216, bar.player, bar.playerText, bar.playerFillArea);
  return bar;
}

}  // namespace

// Makes the whole screen under `parent` with empty texts; the values come with UpdateView. The
// references handed to the view point at nodes of this screen.
ProfileBootStrap& BuildProfileScreen(engine::Node& parent) {
  engine::Node& screen = theme::Fill(parent, "ProfileBootStrap");
  auto& bootstrap = screen.Add<ProfileBootStrap>();
  engine::Node& holder = theme::Fill(screen, "ProfileView");
  auto& view = holder.Add<ProfileView>();
  engine::Node& panel = theme::Fill(holder, "MainPanel");
  panel.Add<engine::ui::Image>(theme::color::Ground);
  view.m_mainPanel = &panel;
  engine::Node& content = theme::Place(panel, "ProfileScrollContainer", theme::Size{1080, 2400});
  view.ProfileScrollContainer = &content;
  view.m_playerIcon = &theme::Place(content, "PlayerIcon", theme::Size{168, 168}, theme::At{-384, 1056})
                           .Add<engine::ui::Image>(engine::Color::White());
  view.m_playerNameText = &Label(content, "PlayerName", {96, 1104}, 600);
  view.m_playerLevelText = &Label(content, "PlayerLevel", {96, 1032}, 600);
  view.m_honorRankText = &Label(content, "HonorRank", {-240, 936});
  view.m_winningStreakText = &Label(content, "WinningStreak", {240, 936});
  // Colours for draws, losses and wins, in the order in which UpdateView passes the counts.
  view.m_challengeColors = {theme::color::Muted, theme::color::Danger, theme::color::Turf};

  engine::Node& rings = theme::Place(content, "CircleItemView", theme::Size{336, 336}, theme::At{-240, 672});
  auto& circle = rings.Add<circleItem>();
  // Each segment covers the whole ring node; Build then gives it its share through fill amount and
  // rotation. The lambda captures nothing, so it can outlive this function inside the circle item.
  auto segment = [](engine::Node& parent) -> engine::ui::Image& {
    return theme::Fill(parent, "Segment").Add<engine::ui::Image>();
  };
  circle.challengeSegment = segment;
  circle.tournamentSegment = segment;
  view.CircleItemView = &circle;
  view.m_ChallengedrawsText = &Label(content, "ChallengeDraws", {240, 768});
  view.m_ChallengelossesText = &Label(content, "ChallengeLosses", {240, 696});
  view.m_ChallengewinssText = &Label(content, "ChallengeWins", {240, 624});
  view.m_tournamentdrawsText = &Label(content, "TournamentDraws", {240, 528});
  view.m_tournamentlossesText = &Label(content, "TournamentLosses", {240, 456});
  view.m_tournamentwinsText = &Label(content, "TournamentWins", {240, 384});

  // Rows go down in the order of the list, the first at 240 and the tenth at 240 - 9 * 132 = -948,
  // which is still inside the content, whose lower edge lies at -1200.
  float y = 240;
  for (auto [bar, name] : std::initializer_list<std::pair<ComparisonBar*, const char*>>{
           {&view.m_matches, "Matches"},
           {&view.m_runs, "Runs"},
           {&view.m_strikeRate, "SR"},
           {&view.m_battingAvg, "BattingAvg"},
           {&view.m_highScore, "HighScore"},
           {&view.m_notOuts, "NotOuts"},
           {&view.m_bowlingMatches, "BowlingMatches"},
           {&view.m_wickets, "Wickets"},
           {&view.m_bowlingAvg, "BowlingAvg"},
           {&view.m_economy, "Economy"}}) {
    *bar = Bar(content, name, y);
    // A row reaches from 24 below its centre to 76 above it, label included, so a step of 132
    // leaves 32 free between rows.
    y -= 132;
  }
  return bootstrap;
}

}  // namespace com::tessarogames::profile::v2

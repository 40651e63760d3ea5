/*
 * Fills one matchmaking card and switches it between searching for a player and showing one.
 * StartProfileAnimation hides the player's details and raises the cover; Refresh stores the player
 * and, if the animation node is active, lowers the cover again. Statistics take a separate path
 * through SetupPlayerData, which also sets the icons of recent results.
 */
#include "match/lobby_ui/match_making_player_script.h"

#include "foundation/theme/kit.h"
#include "match/cards/avatars.h"
#include "match/cards/resource_provide.h"
#include "match/deck/card_item_script.h"
#include "platform/rest/orvane_api_manager.h"

namespace Orvane::UI {

namespace {

Tessaro::Pitchfall::CardItem Best(std::int16_t type) {
  Tessaro::Pitchfall::CardItem best;
  bool found = false;
  for (const auto& card : ResourceProvide::GetActiveCardItems(ResourceProvide::GetCardItems())) {
    if (card.type != type) continue;
    // The found flag lets the first match in whatever its level is, and >= lets a later card of
    // equal level win: levels 3, 5, 5 give the third card.
    if (!found || card.level >= best.level) best = card;
    found = true;
  }
  return best;
}

}  // namespace

void MatchMakingPlayerScript::Refresh(const Orvane::Realtime::Player& player) {
  Player = player;
  theme::SetText(Name, player.Name);
  if (Image) {
    // An avatar that cannot be loaded leaves the sprite already there in place.
    if (auto sprite = Tessaro::Pitchfall::LoadAvatar(player.Avatar)) Image->sprite = sprite;
  }
  // The local player's card is built with this node inactive, so there is nothing to end on it.
  // StopProfileAnimation does not touch the cover, which is why it is hidden separately here.
  if (PlayerProfileAnim && PlayerProfileAnim->ActiveSelf()) {
    StopProfileAnimation();
    theme::Hide(SearchingForOpponentPanel);
  }
}

// The API instance and its client must both exist, as neither is tested here.
void MatchMakingPlayerScript::SetupPlayerData() {
  auto& client = *Orvane::Realtime::OrvaneApiManager::Instance->Client;
  SetupPlayerData(client.GetUserProperties());
}

void MatchMakingPlayerScript::SetupPlayerData(const Tessaro::Pitchfall::UserProperties& properties) {
  playerData = properties;
  theme::SetText(matchesWonAmount, std::to_string(properties.gw_total));
  theme::SetText(totalMatchesAmount, std::to_string(properties.g_total));
  theme::SetText(totalRunsAmount, std::to_string(properties.r_total));
  theme::SetText(totalWicketsAmount, std::to_string(properties.w_total));
  SetupLastThreeMatches(properties.gh_last);
}

void MatchMakingPlayerScript::SetupLastThreeMatches(const std::vector<int>& gh_last) {
  // The loop runs over the icons, not the results: with three icons and two results the third icon
  // is hidden, and results beyond the last icon are ignored.
  for (std::size_t i = 0; i < Last3matches.size(); ++i) {
    auto& image = Last3matches[i];
    if (!image) continue;
    bool shown = i < gh_last.size();
    image->node().SetActive(shown);
    if (shown)
      if (auto sprite = ResourceProvide::SetResultSprite(gh_last[i])) image->sprite = sprite;
  }
  theme::SetShown(NoFormText, gh_last.empty());
}

void MatchMakingPlayerScript::SetBestCards(const Tessaro::Pitchfall::CardItem& battingCard,
                                           const Tessaro::Pitchfall::CardItem& bowlingCard) {
  if (bestBattingCard) {
    bestBattingCard->Setup(battingCard);
    bestBattingCard->SetActive(true);
  }
  if (bestBowlingCard) {
    bestBowlingCard->Setup(bowlingCard);
    bestBowlingCard->SetActive(true);
  }
}

void MatchMakingPlayerScript::SetPlayerStatus(const std::string& text) {
  if (Status) {
    Status->node().SetActive(true);
    Status->text = text;
  }
}

void MatchMakingPlayerScript::StartProfileAnimation() {
  theme::Hide(BetsRootGO);
  theme::Hide(Status);
  theme::Hide(Name);
  theme::Hide(Image);
  theme::Show(PlayerProfileAnim);
  theme::Show(SearchingForOpponentPanel);
}

// The status line and the bets, which StartProfileAnimation also hid, stay hidden until
// SetPlayerStatus and ShowBets bring them back.
void MatchMakingPlayerScript::StopProfileAnimation() {
  theme::Show(Name);
  theme::Show(Image);
  theme::Hide(PlayerProfileAnim);
}

void MatchMakingPlayerScript::ShowBets() { theme::Show(BetsRootGO); }
void MatchMakingPlayerScript::HideBets() { theme::Hide(BetsRootGO); }

// Type 1 selects batting cards and type 0 bowling cards.
Tessaro::Pitchfall::CardItem MatchMakingPlayerScript::GetBestBattingCard() { return Best(1); }
Tessaro::Pitchfall::CardItem MatchMakingPlayerScript::GetBestBowlingCard() { return Best(0); }

}  // namespace Orvane::UI

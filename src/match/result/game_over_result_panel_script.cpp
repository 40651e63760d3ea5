/*
 * Shows the end of a match and keeps the last ball up to date while the match runs. Results starts
 * a routine that waits, slides the page in and then fills it: coins, names, outcome, walkover
 * texts, leaderboard score, rewards and the coin animation. The order matters, because the
 * walkover steps overwrite what the general steps wrote. During the match, DisplayBestOutcome
 * records that a ball was played, which the routine later checks. player1Amount and player2Amount
 * carry the coins from the reward steps to the animation, and side 0 is the left player
 * throughout.
 */
#include "match/result/game_over_result_panel_script.h"

#include <charconv>

#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/effects/ui_effects.h"
#include "foundation/events/session_events.h"
#include "foundation/settings/settings_assets.h"
#include "foundation/theme/kit.h"
#include "foundation/widgets/game_start_tween_handler.h"
#include "match/cards/avatars.h"
#include "match/cards/resource_provide.h"
#include "match/deck/card_item_script.h"
#include "match/diagnostics.h"
#include "match/loading/loading_panel_ui_manager.h"
#include "match/lobby/ui_panel_manager_script.h"
#include "match/lobby_ui/hud_script.h"
#include "match/pitchfall_game_manager.h"
#include "match/sound.h"
#include "platform/rest/orvane_api_manager.h"
#include "services/analytics.h"

namespace Tessaro::Pitchfall {

using foundation::EventManager;
using Orvane::Realtime::PVPResult;

namespace {

// Gives an empty string when there is no manager or no player yet. Callers test for that before
// comparing, since an empty id would equal the id of a result row that was left unfilled.
std::string LocalId() {
  auto manager = PitchfallGameManager::Instance;
  if (!manager) return {};
  const std::optional<Orvane::Realtime::Player>& player = manager->Player;
  return player ? player->Id : std::string();
}

// The tie row of that player, else the row at `index`.
std::string TieScore(const PVPResult& r, const std::string& id, std::size_t index) {
  for (const auto& row : r.Tie)
    if (row.id == id) return row.score;
  // The index is the side's number, 0 or 1. With rows for "a" and "b", asking for "c" at index 1
  // gives b's score; an index past the last row gives an empty text.
  return index < r.Tie.size() ? r.Tie[index].score : std::string();
}

// Returns 0 both for a player without an entry and for an entry of 0, so the caller cannot tell
// these apart.
int RewardOf(const PVPResult& r, const std::string& id) {
  for (const auto& reward : r.Rewards)
    if (reward.id == id) return reward.amount;
  return 0;
}

// What the match moved a player's coins by. The server writes that in the player's result row (winner, loser
// or one of the tie rows); its reward entries carry only the part of a win that depends on the runs, so a
// screen that showed them alone would say 0 coins for a draw that paid 100. A result without a row for the
// player falls back to its reward entry.
int CoinsOf(const PVPResult& r, const std::string& id) {
  // An empty id skips the rows, because it would match a winner or loser row that was never filled
  // and return that row's amount.
  if (!id.empty()) {
    if (r.Winner.id == id) return r.Winner.Amount;
    if (r.Loser.id == id) return r.Loser.Amount;
    for (const auto& row : r.Tie)
      if (row.id == id) return row.Amount;
  }
  return RewardOf(r, id);
}

// When the avatar cannot be loaded, the image keeps the sprite it already has.
void SetAvatar(const engine::Ref<engine::ui::Image>& image, const std::string& avatar) {
  if (!image) return;
  if (auto sprite = LoadAvatar(avatar)) image->sprite = sprite;
}

}  // namespace

// Puts the panel into its state before a result: outcome texts empty, marks hidden. It also
// subscribes to the outcome sentence, which arrives while the page is still parked off screen.
void GameOverResultPanelScript::OnStart() {
  theme::SetText(PlayerOneResult, "");
  theme::SetText(PlayerTwoResult, "");
  theme::SetText(TieText, "");
  theme::Hide(TieImage);
  theme::SetShown(PlayerOneLeftTxt, false);
  theme::SetShown(PlayerTwoLeftTxt, false);
  // The friend request is offered only in the "esports" catalogue; without settings the button is
  // hidden as well.
  theme::SetShown(addFriendButton, gameConfigSettings && gameConfigSettings->activeCatalog == "esports");
  theme::Hide(FriendRequestSentMessage);
  EventManager::Instance().AddListener(*this, &GameOverResultPanelScript::HandleRemainingScore);
}

// The event manager is a singleton that outlives this scene, so the listener added in OnStart has
// to be removed or it would point to a destroyed panel.
void GameOverResultPanelScript::OnDestroy() {
  EventManager::Instance().RemoveListener(*this, &GameOverResultPanelScript::HandleRemainingScore);
}

// The sentence is overwritten during the match by each new event. Walkover replaces it at the end,
// and a draw hides it.
void GameOverResultPanelScript::HandleRemainingScore(const foundation::SendRemainingScoreEvent& e) {
  theme::SetText(winlossText, e.Outcome);
}

// Without a config the type is empty. It then equals none of the names tested below, so no score
// is posted and the rewards panel stays hidden.
std::string GameOverResultPanelScript::MatchType() const {
  return MatchMakingConfig ? MatchMakingConfig->matchType : "";
}

void GameOverResultPanelScript::Results(const PVPResult& result) { StartRoutine(ResultRoutine(result)); }

// The result is taken by value because the routine goes on after a delay, when the caller's object
// may be gone. A reference parameter would dangle after the first co_await.
engine::Routine GameOverResultPanelScript::ResultRoutine(PVPResult result) {
  co_await engine::Seconds{delay};
  result_ = result;
  hasResult_ = true;
  if (thisTransform) {
    // The page is activated before it is moved, so that the slide runs on an active node. Without
    // a slide handler it jumps straight to its place.
    thisTransform->SetActive(true);
    if (gameStartTweenHandler) {
      gameStartTweenHandler->Slide(*thisTransform, 0, 0, foundation::SlideDirection::X);
    } else {
      thisTransform->anchoredPosition.x = 0;
    }
  }
  // Sets both sides' amounts first, since WalkoverRewards may replace them and CoinsAnim reads
  // them at the end.
  CoinRewards(result);
  theme::Hide(PlayerOneWinnerGlow);
  theme::Hide(PlayerTwoWinnerGlow);
  PlayerDisplay();
  ResultDisplay(result);
  // Has to follow ResultDisplay, which blanks both scores on a quit; Walkover then writes the
  // server's counts into them.
  if (result.Reason == "quit") Walkover(result);
  std::string local = LocalId();
  // The outcome is chosen from the local player's view. A tie comes first because it has no winner
  // or loser to compare with.
  if (result.Status == "tie") {
    if (MatchType() == "E_Tournament" && !result.Tie.empty()) PostScore(result.Tie.front().score);
    QuickMatchRewards(result, false, true);
  } else if (!local.empty() && result.Winner.id == local) {
    PostScore(result.Winner.score);
    QuickMatchRewards(result, true, false);
  } else if (!local.empty() && result.Loser.id == local) {
    PostScore(result.Loser.score);
    QuickMatchRewards(result, false, false);
  } else {
    QuickMatchRewards(result, true, false);
  }
  // Has to follow QuickMatchRewards, which writes the amounts of a played match. If the server
  // paid 150 for a walkover win, the text first says at least 200 and is then corrected to 150.
  if (result.Reason == "quit") WalkoverRewards(result);
  CoinsAnim();
  // The hub's coach speaks after a match that was played, not after one that never began.
  if (ballSeen_ && !local.empty()) {
    // A tie is tested first, then the winner's id; whatever remains counts as lost.
    EventManager::Instance().TriggerEvent(foundation::MatchPlayedEvent(result.Status == "tie"      ? "tie"
                                                                       : result.Winner.id == local ? "won"
                                                                                                   : "lost"));
  }
}

void GameOverResultPanelScript::Walkover(const PVPResult& r) {
  std::string local = LocalId();
  bool left = !local.empty() && r.Loser.id == local;
  theme::SetText(winlossText, left ? "You left the match" : "Your opponent left");
  theme::SetShown(winlossText, true);
  // The runs each side made before the match ended, as the server counted them.
  for (int side = 0; side < 2; ++side) {
    // Without a HUD, or with no player on that side, the id stays empty and that side's score is
    // left as it is.
    const auto& card = hudScript ? (side == 0 ? hudScript->PlayerOne : hudScript->PlayerTwo) : nullptr;
    std::string id = card && card->Player ? card->Player->Id : std::string();
    // A player who is not the winner gets the loser's row. An empty score there is shown as "0".
    const auto& row = r.Winner.id == id ? r.Winner : r.Loser;
    if (!id.empty())
      theme::SetText(side == 0 ? PlayerOneScore : PlayerTwoScore, row.score.empty() ? "0" : row.score);
  }
  // The scorecard button goes too, since there is no ball for the scorecard to list.
  if (!ballSeen_) {
    // Nothing to show under "Last ball" but that.
    theme::SetShown(leftCard, false);
    theme::SetShown(rightCard, false);
    theme::SetText(outcomeText, "No ball was bowled");
    theme::Hide(ScoreCardButton);
  }
}

void GameOverResultPanelScript::WalkoverRewards(const PVPResult& r) {
  // What the server paid out on the walkover, not the rewards of a played match.
  std::string local = LocalId();
  for (int side = 0; side < 2; ++side) {
    const auto& card = hudScript ? (side == 0 ? hudScript->PlayerOne : hudScript->PlayerTwo) : nullptr;
    if (!card || !card->Player) continue;
    const auto& id = card->Player->Id;
    // A player found in neither row gets 0. The amount is stored as well as shown, because
    // CoinsAnim counts up to the stored one.
    int amount = r.Winner.id == id ? r.Winner.Amount : r.Loser.id == id ? r.Loser.Amount : 0;
    (side == 0 ? player1Amount : player2Amount) = amount;
    theme::SetText(side == 0 ? player1Coins : player2Coins, std::to_string(amount));
  }
  if (MatchType() == "Quickmatch" && !local.empty()) {
    bool won = r.Winner.id == local;
    int coins = won ? r.Winner.Amount : r.Loser.Amount;
    // For a local player who did not win, the first Paid entry takes precedence over the loser
    // row. With a row amount of -100 and a paid amount of -50, the panel shows -50.
    if (!won && !r.Paid.empty()) coins = r.Paid.front().amount;
    theme::SetText(coinsAmount, std::to_string(coins));
  }
}

// Sends the runs to the leaderboard, in tournament matches only. The callers need not check the
// match type themselves.
void GameOverResultPanelScript::PostScore(const std::string& score) {
  if (MatchType() != "E_Tournament") return;
  int value = 0;
  auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), value);
  // The whole text must be one number that fits an int. "48" is posted as 48, while "", "48 runs"
  // or a number too large posts nothing.
  if (error != std::errc() || end != score.data() + score.size()) return;
  EventManager::Instance().TriggerEvent(foundation::PostScoreOnLeaderboardEvent(value));
}

void GameOverResultPanelScript::CoinRewards(const PVPResult& result) {
  // Both amounts go back to 0 first, so a side without a player cannot animate coins from an
  // earlier result.
  player1Amount = player2Amount = 0;
  theme::SetText(player1Coins, "");
  theme::SetText(player2Coins, "");
  if (!hudScript) return;
  auto manager = PitchfallGameManager::Instance;
  // Each side's reward goes with the player shown on that side.
  for (int side = 0; side < 2; ++side) {
    const auto& card = side == 0 ? hudScript->PlayerOne : hudScript->PlayerTwo;
    if (!card) continue;
    const std::optional<Orvane::Realtime::Player>& player = card->Player;
    if (!player) continue;
    const std::string& id = player->Id;
    bool seated = manager && manager->Game() && manager->Game()->Seating.count(id);
    // A player without a seat is only reported. The amount is still looked up by id, which does
    // not need the seat.
    if (!seated) Diagnose("game_over_panel_script", "rewards", "given_key_is_not_in_the_dictionery");
    int amount = CoinsOf(result, id);
    (side == 0 ? player1Amount : player2Amount) = amount;
    theme::SetText(side == 0 ? player1Coins : player2Coins, std::to_string(amount));
  }
}

// Puts the local player on the left and the opponent on the right, whichever seats the server gave
// them. If either is unknown, the seats decide: seat 0 left, seat 1 right, other seats not shown.
void GameOverResultPanelScript::PlayerDisplay() {
  auto manager = PitchfallGameManager::Instance;
  if (!manager) return;
  auto show = [&](int side, const Orvane::Realtime::Player& player) {
    theme::SetText(side == 0 ? PlayerOne : PlayerTwo, player.Name);
    SetAvatar(side == 0 ? PlayerOneImage : PlayerTwoImage, player.Avatar);
  };
  auto opponent = manager->UIPanelManager ? manager->UIPanelManager->opponentPlayer : std::nullopt;
  if (const auto& local = manager->Player; local && opponent) {
    show(0, *local);
    show(1, *opponent);
    return;
  }
  if (!manager->Game()) return;
  for (const auto& player : manager->Game()->Players) {
    auto seat = manager->Game()->Seating.find(player.Id);
    if (seat != manager->Game()->Seating.end() && (seat->second == 0 || seat->second == 1))
      show(seat->second, player);
  }
}

// Writes the outcome with the local player as side one. It needs both players' ids and hands over
// to ResultDisplayBySeat when one is missing. A quit, a draw and a decided match each set their
// own texts and marks, so a new widget has to be handled in every branch.
void GameOverResultPanelScript::ResultDisplay(const PVPResult& r) {
  auto manager = PitchfallGameManager::Instance;
  std::optional<Orvane::Realtime::Player> localPlayer, opponentPlayer;
  if (manager) localPlayer = manager->Player;
  if (manager && manager->UIPanelManager) opponentPlayer = manager->UIPanelManager->opponentPlayer;
  if (!localPlayer || !opponentPlayer) {
    ResultDisplayBySeat(r);
    return;
  }
  std::string local = localPlayer->Id;
  std::string opponent = opponentPlayer->Id;
  if (r.Reason == "quit") {
    // No runs are written on a quit here; Walkover fills them in directly afterwards.
    theme::SetText(PlayerOneScore, "");
    theme::SetText(PlayerTwoScore, "");
    theme::SetText(TieText, "");
    theme::Hide(TieImage);
    if (r.Loser.id == local) {
      theme::SetText(PlayerTwoResult, "WINNER");
      theme::Show(PlayerTwoWinnerGlow);
      WinLossAnalytics(false);
    } else {
      theme::SetText(PlayerOneResult, "WINNER");
      theme::Show(PlayerOneWinnerGlow);
      WinLossAnalytics(true);
    }
    return;
  }
  if (r.Reason == "game_over" && r.Status == "tie") {
    theme::SetText(PlayerOneResult, "");
    theme::SetText(PlayerTwoResult, "");
    // Each score is looked up by id, with the side's number as the fallback for a row that does
    // not carry that id.
    theme::SetText(PlayerOneScore, TieScore(r, local, 0));
    theme::SetText(PlayerTwoScore, TieScore(r, opponent, 1));
    theme::SetText(TieText, "DRAW");
    theme::Show(TieImage);
    // The large "DRAW" replaces the sentence.
    theme::SetShown(winlossText, false);
  } else if (r.Reason == "game_over") {
    // The two sides are compared with the winner separately. If the local player won by 54 to 41,
    // the left gets 54, the cup and the glow, and the right side's own test fails, so it gets 41.
    bool localWon = r.Winner.id == local;
    if (localWon) {
      theme::Show(IsOpponentWin);
      theme::SetText(PlayerOneScore, r.Winner.score);
      theme::Show(PlayerOneWinnerGlow);
    } else {
      theme::SetText(PlayerOneResult, "");
      theme::SetText(PlayerOneScore, r.Loser.score);
    }
    WinLossAnalytics(localWon);
    if (r.Winner.id == opponent) {
      theme::Show(IsPlayerWin);
      theme::SetText(PlayerTwoScore, r.Winner.score);
      theme::Show(PlayerTwoWinnerGlow);
    } else {
      theme::SetText(PlayerTwoResult, "");
      theme::SetText(PlayerTwoScore, r.Loser.score);
    }
    theme::SetText(TieText, "");
    theme::Hide(TieImage);
  }
  manager->LeaveGame();
}

// The same outcome shown by seat, for when the local player or the opponent is not known: seat 0
// fills side one and seat 1 side two. Without a game there are no seats, and nothing is shown.
void GameOverResultPanelScript::ResultDisplayBySeat(const PVPResult& r) {
  auto manager = PitchfallGameManager::Instance;
  if (!manager || !manager->Game()) return;
  auto* game = manager->Game();
  auto seatOf = [&](const std::string& id) {
    auto seat = game->Seating.find(id);
    // -1 stands for a player without a seat and matches neither side in the tests below.
    return seat == game->Seating.end() ? -1 : seat->second;
  };
  if (r.Reason == "quit") {
    theme::SetText(PlayerOneScore, "");
    theme::SetText(PlayerTwoScore, "");
    theme::SetText(TieText, "");
    theme::Hide(TieImage);
    // The winner is found through the loser's seat: a loser in seat 1 lights up side one. With an
    // unseated loser neither side is marked.
    if (seatOf(r.Loser.id) == 1) {
      theme::SetText(PlayerOneResult, "WINNER");
      theme::Show(PlayerOneWinnerGlow);
      WinLossAnalytics(true);
    } else if (seatOf(r.Loser.id) == 0) {
      theme::SetText(PlayerTwoResult, "WINNER");
      theme::Show(PlayerTwoWinnerGlow);
      WinLossAnalytics(false);
    }
    return;
  }
  if (r.Reason == "game_over") {
    bool tie = r.Status == "tie";
    for (const auto& player : game->Players) {
      int seat = seatOf(player.Id);
      if (seat != 0 && seat != 1) continue;
      auto& result = seat == 0 ? PlayerOneResult : PlayerTwoResult;
      auto& score = seat == 0 ? PlayerOneScore : PlayerTwoScore;
      if (tie) {
        theme::SetText(result, "");
        // The seat is 0 or 1 at this point, so the cast cannot meet the -1 of seatOf.
        theme::SetText(score, TieScore(r, player.Id, static_cast<std::size_t>(seat)));
        theme::Show(TieImage);
        // The draw text and the sentence belong to both sides, so they are set once, with seat 0.
        if (seat == 0) {
          theme::SetText(TieText, "DRAW");
          theme::SetShown(winlossText, false);
        }
      } else if (r.Winner.id == player.Id) {
        theme::Show(seat == 0 ? IsOpponentWin : IsPlayerWin);
        theme::SetText(score, r.Winner.score);
        theme::Show(seat == 0 ? PlayerOneWinnerGlow : PlayerTwoWinnerGlow);
        theme::SetText(TieText, "");
        theme::Hide(TieImage);
        // Only seat 0 reports, so the loop over two players sends one event for the match.
        if (seat == 0) WinLossAnalytics(true);
      } else {
        theme::SetText(result, "");
        theme::SetText(score, r.Loser.score);
        theme::SetText(TieText, "");
        theme::Hide(TieImage);
        if (seat == 0) WinLossAnalytics(false);
      }
    }
  }
  manager->LeaveGame();
}

// A quick match has one event for a win and one for a loss; net practice sends the same event for
// either. Other match types leave the name empty and send nothing.
void GameOverResultPanelScript::WinLossAnalytics(bool won) {
  std::string type = MatchType(), name;
  if (type == "Quickmatch") name = won ? "quick_play_won" : "quick_play_lost";
  if (type == "Netpractice") name = "net_practice_completed";
  if (!name.empty()) EventManager::Instance().TriggerEvent(foundation::SendFireBaseEventsEvent(name));
}

void GameOverResultPanelScript::QuickMatchRewards(const PVPResult& r, bool won, bool tied) {
  theme::Show(RewardsPanel);
  theme::SetShown(coinsAmount, true);
  theme::SetShown(starsAmount, true);
  if (MatchType() != "Quickmatch") {
    theme::Hide(RewardsPanel);
    theme::SetShown(coinsAmount, false);
    theme::SetShown(starsAmount, false);
    return;
  }
  if (tied || won) {
    // A draw starts from 100 and a win from 200, plus the first reward entry if there is one. A
    // win with a reward of 54 shows 254; a draw without rewards shows 100.
    int coins = (tied ? 100 : 200) + (r.Rewards.empty() ? 0 : r.Rewards.front().amount);
    theme::SetText(coinsAmount, std::to_string(coins));
    theme::SetText(starsAmount, "10");
  } else {
    // A loss shows what the server says was paid, or -100 when it sent no entry, and no stars.
    theme::SetText(coinsAmount, r.Paid.empty() ? "-100" : std::to_string(r.Paid.front().amount));
    theme::SetShown(starsAmount, false);
  }
}

// Called with a ball's result. It sets ballSeen_, which keeps the "No ball was bowled" text away
// and lets MatchPlayedEvent be sent at the end. The cards are taken in the order of the result,
// the first on the left; a missing card leaves the one shown before.
void GameOverResultPanelScript::DisplayBestOutcome(const ShowdownResult& r) {
  ballSeen_ = true;
  const auto& cards = r.Data.cards;
  if (leftCard && !cards.empty()) leftCard->Setup(cards[0].card);
  if (rightCard && cards.size() > 1) rightCard->Setup(cards[1].card);
  int runs = r.Data.result.runs;
  // "W" appears only for a wicket without runs. 0 runs and no wicket gives "0", and 4 runs give
  // "4" even if a wicket is counted.
  theme::SetText(outcomeText, runs == 0 && r.Data.result.wickets > 0 ? "W" : std::to_string(runs));
}

void GameOverResultPanelScript::Play_Btn(const std::string& scenename) {
  // The flag is never reset, so a second press cannot unload the scene twice.
  if (leaving_) return;
  leaving_ = true;
  sound::PlayOneShot("ButtonClick_06");
  if (auto* attribution = services::Attribution::Current())
    attribution->TrackEvent(scenename, {{"GameSelection", "Selected"}});
  if (auto controller = foundation::FirebaseController::Instance) {
    controller->LogFirebaseEvent(scenename, foundation::FirebaseController::ParameterType::GameSelection,
                                 "Selected");
  }
  if (auto api = Orvane::Realtime::OrvaneApiManager::Instance) api->RefreshChipsAndGems();
  EventManager::Instance().TriggerEvent(foundation::OnSceneReloaded{});
  // The name has to match kSceneName, under which the scene is known.
  auto operation = GetRuntime().Scenes().UnloadAsync("Pitchfall");
  // The loading page gets the operation itself, so that it can follow the unloading.
  if (LoadingPanel) LoadingPanel->SceneLoadingScreen(operation);
}

void GameOverResultPanelScript::ShowScoreCard() {
  EventManager::Instance().TriggerEvent(foundation::ScoreBoardCardSlideEvent{});
}

// Sends the request to the player shown on the right, by handle. It does nothing without an
// opponent, a handle or the API manager.
void GameOverResultPanelScript::SendFriendRequest() {
  if (!hudScript || !hudScript->PlayerTwo) return;
  const std::optional<Orvane::Realtime::Player>& opponent = hudScript->PlayerTwo->Player;
  if (!opponent) return;
  const std::string& handle = opponent->Handle;
  auto api = Orvane::Realtime::OrvaneApiManager::Instance;
  if (handle.empty() || !api) return;
  bool sent = false;
  {
    // Hears this request's answer only, and is gone however the request ends.
    auto hearing = api->OnSendFriendRequestSuccess.Subscribe(
        [&sent](const Orvane::Realtime::FriendResponse&) { sent = true; });
    // The flag is read as soon as this block ends, so the message appears only if the success
    // event fires before SendFriendRequest returns. The listener writes to a local variable, which
    // is why the subscription must end inside this function.
    api->SendFriendRequest(handle);
  }
  if (!sent) return;
  theme::Show(FriendRequestSentMessage);
  StartRoutine(HideFriendRequestMessage());
}

engine::Routine GameOverResultPanelScript::HideFriendRequestMessage() {
  co_await engine::Seconds{3};
  theme::Hide(FriendRequestSentMessage);
}

// Starts the coin count for each side that gained something. It relies on the amounts and texts
// set by CoinRewards or WalkoverRewards, so it has to run after them.
void GameOverResultPanelScript::CoinsAnim() {
  tt = false;
  bool any = false;
  for (int side = 0; side < 2; ++side) {
    int amount = side == 0 ? player1Amount : player2Amount;
    auto& anim = side == 0 ? player1Anim : player2Anim;
    // A loss or a zero is not animated; its text stays as it was written.
    if (amount <= 0 || !anim) continue;
    anim->node().SetActive(true);
    anim->coins = side == 0 ? player1Coins : player2Coins;
    anim->decrement = false;
    anim->amount = amount;
    // Only the first side that animates also gets the total to count. With amounts of 0 and 254
    // that is the second side; with 100 and 100 it is the first.
    if (!tt) {
      anim->Totalamount = 100;
      anim->needTotalCoins = true;
      anim->Totalcoins = TotalAmount;
      tt = true;
    }
    anim->StartEffectAnimation();
    any = true;
  }
  // If neither side gained coins, the rewards coin does not spin and no sound plays.
  if (!any) return;
  if (CoinDecrementAnim) {
    CoinDecrementAnim->node().SetActive(true);
    CoinDecrementAnim->StartEffectAnimation();
  }
  sound::PlayOneShot("Coins");
}

// Clears the outcome marks when a phase of play begins, so that none from before shows beside it.
// The scores and the last ball are left alone.
void GameOverResultPanelScript::OnGamePhase() {
  theme::SetShown(PlayerOneLeftTxt, false);
  theme::SetShown(PlayerTwoLeftTxt, false);
  theme::SetText(PlayerOneResult, "");
  theme::SetText(PlayerTwoResult, "");
  theme::SetText(TieText, "");
  theme::Hide(TieImage);
}

// The position picks the side, 0 left and 1 right; another value changes nothing. The avatar gives
// way to the "Left the match" line.
void GameOverResultPanelScript::OnPlayerLeave(const std::string&, int position) {
  if (position == 1) {
    theme::SetShown(PlayerTwoLeftTxt, true);
    theme::SetShown(PlayerTwoImage, false);
  } else if (position == 0) {
    theme::SetShown(PlayerOneLeftTxt, true);
    theme::SetShown(PlayerOneImage, false);
  }
}

}  // namespace Tessaro::Pitchfall

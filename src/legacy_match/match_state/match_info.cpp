/*
 * Keeps the score and cards of a match as a list of innings, looked up by innings number. Opening
 * an innings appends it and makes it current; each ball is then stored in its over and, during
 * innings 2, also moves the remaining balls and target. Closing an innings totals its overs and
 * sets the target, which the second innings copies when it opens, so innings 1 has to be closed
 * first. Lookups that find no innings give null, zero or an empty string.
 */
#include "legacy_match/match_state/match_info.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "legacy_match/match_state/turn_records.h"

namespace com::tessarogames::game::v2 {

ChallengeTurnTakenData ReadTurnRecord(std::string_view json) {
  return engine::json::FromJson<ChallengeTurnTakenData>(json);
}

MatchSummaryData ReadMatchSummary(std::string_view json) {
  return engine::json::FromJson<MatchSummaryData>(json);
}

void OverInfo::AddBall(const BallInfo& info) {
  balls.push_back(info);
  // A wicket is still stored as a ball but leaves the total alone.
  if (info.run >= 0) totalRuns += info.run;
}

InningsInfo::InningsInfo(std::string batterId, std::string bowlerId, std::int32_t ing,
                         std::int32_t totalOvers, std::vector<std::string> handCards,
                         std::vector<std::string> nextCards)
    : BatterId(std::move(batterId)),
      BowlerId(std::move(bowlerId)),
      Inning(ing),
      HandCards(std::move(handCards)),
      NextCards(std::move(nextCards)) {
  // Reserving creates no overs, so the list stays empty until the first ball. The clamp keeps a
  // negative count from turning into a huge unsigned size.
  overs.reserve(static_cast<std::size_t>(std::max(0, totalOvers)));
}

OverInfo* InningsInfo::operator[](int n) {
  if (overs.empty()) {
    engine::log::Warn("innings {} has no over {} yet", Inning, n);
    return nullptr;
  }
  // Overs count from 1; 0 is as far out of range as a negative number.
  if (n <= 0 || n > static_cast<int>(overs.size())) return &overs.front();
  // The pointer goes into the vector, so do not keep it across a ball that may append an over.
  return &overs[static_cast<std::size_t>(n - 1)];
}

void InningsInfo::UpdateBallInfo(const BallInfo& info, int, int overIndex) {
  // The first ball creates the over: with index 1 and an empty list, one is appended and the
  // lookup returns it. Later balls find a size of 1 and add to the same over.
  if (static_cast<int>(overs.size()) < overIndex) overs.emplace_back();
  if (OverInfo* over = (*this)[overIndex]) over->AddBall(info);
}

void InningsInfo::UpdateCards(const std::vector<std::string>& handCards,
                              const std::vector<std::string>& nextCards) {
  HandCards.insert(HandCards.end(), handCards.begin(), handCards.end());
  NextCards.insert(NextCards.end(), nextCards.begin(), nextCards.end());
}

void InningsInfo::RemoveCard(const std::string& cardName) {
  auto it = std::find(HandCards.begin(), HandCards.end(), cardName);
  // One copy is removed per call, so duplicates of a card stay in the hand.
  if (it != HandCards.end()) HandCards.erase(it);
}

void InningsInfo::clearCards() {
  HandCards.clear();
  NextCards.clear();
}

void InningsInfo::SetInningsDone() {
  // Starting from zero makes a repeated call harmless. Balls of 4, -1 and 6 give a score of 10
  // and, in innings 1, a target of 11. Until this runs the score stays 0, whatever the overs hold.
  TotalScore = 0;
  for (const OverInfo& over : overs) TotalScore += over.totalRuns;
  Target = Inning == 1 ? TotalScore + 1 : -1;
}

void MatchInfo::InitMatchInfo(const std::string& batterId, const std::string& bowler,
                              const std::vector<std::string>& handCards,
                              const std::vector<std::string>& nextCards, std::int32_t currentInning) {
  auto innings =
      std::make_shared<InningsInfo>(batterId, bowler, currentInning, m_matchOvers, handCards, nextCards);
  innings_.push_back(innings);
  currentInningId_ = currentInning;
  currentInning_ = innings;
  if (currentInning != 2) return;
  remainingBalls_ = 6;
  if (IsCampaignMatch) {
    remainingTarget_ = CampaignTarget;
  } else if (InningsPtr last = GetLastInning()) {
    // The new innings is already in the list, so the one before the newest is innings 1 here.
    remainingTarget_ = last->Target;
  } else {
    engine::log::Warn("innings 2 opened without an innings before it: no target to chase");
  }
}

InningsPtr MatchInfo::GetLastInning() const {
  if (innings_.size() < 2) return nullptr;
  return innings_[innings_.size() - 2];
}

InningsPtr MatchInfo::GetInning(std::int32_t inning) const {
  for (const InningsPtr& i : innings_)
    if (i->Inning == inning) return i;
  return nullptr;
}

std::int32_t MatchInfo::GetMyScore(const std::string& playerId) const {
  for (const InningsPtr& i : innings_)
    if (i->BatterId == playerId) return i->TotalScore;
  return 0;
}

std::string MatchInfo::GetNextCard() const {
  InningsPtr current = GetCurrentInning();
  if (!current) {
    engine::log::Warn("no current innings {} to take the next card from", currentInningId_);
    return {};
  }
  // The card is only read, not taken off the list, so repeated calls return the same one until the
  // cards are updated.
  return current->NextCards.empty() ? std::string() : current->NextCards.front();
}

void MatchInfo::RemovePlayedCard(const std::string& cardName) {
  if (InningsPtr current = GetCurrentInning()) {
    current->RemoveCard(cardName);
  } else {
    engine::log::Warn("no current innings {} to take {} from", currentInningId_, cardName);
  }
}

void MatchInfo::UpdateTurn(std::int32_t inningId, const std::string& batCard, const std::string& bowlCard,
                           std::int32_t run, std::int32_t currentOverBall) {
  InningsPtr innings = GetInning(inningId);
  if (!innings) {
    engine::log::Warn("a ball for innings {}, which has not started, is not recorded", inningId);
    return;
  }
  innings->UpdateBallInfo({run, bowlCard, batCard}, currentOverBall, m_matchOvers);
  if (currentInningId_ == 2) {
    // With a target of 11, a 4 on ball 2 leaves 4 balls and 7 runs. A wicket uses up the ball but
    // takes nothing off the target, which can drop below zero on a big last hit.
    remainingBalls_ = 6 - currentOverBall;
    remainingTarget_ -= std::max(run, 0);
  }
}

void MatchInfo::UpdateCards(std::int32_t inningId, const std::vector<std::string>& handCards,
                            const std::vector<std::string>& nextCards) {
  InningsPtr innings = GetInning(inningId);
  if (!innings) {
    engine::log::Warn("the cards for innings {}, which has not started, are not kept", inningId);
    return;
  }
  // Updating an innings' cards appends, so the old ones are cleared first to make this a
  // replacement.
  innings->clearCards();
  innings->UpdateCards(handCards, nextCards);
}

void MatchInfo::Clear() {
  innings_.clear();
  // With the list empty, the lookup of the current innings gives null, while the separately held
  // pointer still keeps the last innings alive for its readers.
  currentInningId_ = 0;
  isThisMyTurn = isChallengeDone = isInningsDone = false;
  turnCount = 0;
  winner_ = Winner::None;
}

}  // namespace com::tessarogames::game::v2

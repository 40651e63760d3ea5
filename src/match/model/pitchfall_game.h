#pragma once
// The client's mirror of a running cricket match, kept up to date by the match manager from the server's
// entities and results. The base keeps phase, players, seating, roles, scores and turns.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/model/pitchfall_records.h"
#include "platform/realtime/orvane_game.h"

namespace Tessaro::Pitchfall {

class PitchfallGame : public Orvane::Realtime::OrvaneGame {
 public:
  PitchfallVariant Variant;
  std::map<std::string, InningsData> Innings;
  std::map<std::string, CallData> Calls;
  // Written only by SetCardListData; nothing reads it.
  std::optional<std::vector<std::string>> Cards;
  TossData Toss;
  std::vector<ShowdownResult> Innings1Results;
  std::vector<ShowdownResult> Innings2Results;
  Tessaro::Pitchfall::CurrentInnings CurrentInnings;
  std::vector<std::string> Hand;

  static std::unique_ptr<PitchfallGame> InitGame(const Orvane::Realtime::Config& config);

  void SetInningsData(const std::string& id, const InningsData& data) { Innings[id] = data; }
  void SetCallData(const std::string& id, const CallData& data) { Calls[id] = data; }
  // Files the ball under its innings (1 or 2); a result of any other innings is kept nowhere.
  void SetShowdownResult(const ShowdownResult& result);
  // The list of the current innings itself; a fresh empty list for any other innings number.
  std::vector<ShowdownResult>& GetResultsForCurrentInnings();

  void SetVariantData(const PitchfallVariant& data) { Variant = data; }
  void SetCurrentInnings(const Tessaro::Pitchfall::CurrentInnings& data) { CurrentInnings = data; }
  void SetTossData(const TossData& data) { Toss = data; }
  void SetHandData(const std::vector<std::string>& cards) { Hand = cards; }
  void SetCardListData(const std::string&, const std::vector<std::string>& cards) { Cards = cards; }

 private:
  std::vector<ShowdownResult> none_;
};

}  // namespace Tessaro::Pitchfall

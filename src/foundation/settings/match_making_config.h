#pragma once
// The matchmaking settings that the hub fills before it loads a game scene and the game reads when it starts:
// how to find a table (a new game, one to join by id and pin, or one from a catalog) and which kind of match.
// One instance for the whole process, like a settings asset shared by the scenes.
#include <string>

namespace foundation {

class MatchMakingConfig {
 public:
  static MatchMakingConfig& Instance();

  std::string Mode = "NEW_GAME";  // "NEW_GAME", "JOIN_GAME" or "GET_GAME"
  std::string MatchId;
  bool IsBriskoMatch = false;
  std::string MatchPin;
  std::string CatalogCode;
  std::string matchType;

  void GetGame(std::string catalogCode) {
    Mode = "GET_GAME";
    CatalogCode = std::move(catalogCode);
    MatchId.clear();
    MatchPin.clear();
  }
  void JoinGame(std::string matchId, std::string matchPin) {
    Mode = "JOIN_GAME";
    MatchId = std::move(matchId);
    MatchPin = std::move(matchPin);
    CatalogCode.clear();
  }
};

inline MatchMakingConfig& MatchMakingConfig::Instance() {
  static MatchMakingConfig config;
  return config;
}

}  // namespace foundation

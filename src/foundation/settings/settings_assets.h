#pragma once
// Data assets authored with the app and shared by reference between every component that holds them: the
// matchmaking hand-over from the hub to a game's lobby, the quick-chat phrases and emojis, and the loading
// hints. They live in memory only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace Tessaro::Pitchfall {

// One loading hint: a batting card, the sentence, a bowling card.
struct HintItem {
  std::string leftCard;
  std::string middleText;
  std::string rightCard;
};

}  // namespace Tessaro::Pitchfall

namespace foundation {

// How the player chose to play, handed from the hub to the game's lobby.
struct MatchMakingConfig {
  static constexpr std::string_view kNewGame = "NEW_GAME";
  static constexpr std::string_view kJoinGame = "JOIN_GAME";
  static constexpr std::string_view kGetGame = "GET_GAME";

  std::string Mode;
  std::string MatchId;
  bool IsBriskoMatch = false;  // a match of the outside esports-tournament partner
  std::string MatchPin;
  std::string CatalogCode;  // "frnds" is a friends room
  // "E_instant", "E_knockout", "G_instant", "G_knockout", "Quickmatch", "Netpractice" or "E_Tournament".
  std::string matchType;

  // The asset the hub and the game's lobby share.
  static const std::shared_ptr<MatchMakingConfig>& Shared();

  void CreateNewGame();
  void JoinGame(std::string matchId, std::string matchPin);
  void GetGame();
  void GetGame(std::string catalogCode);
  void SetCatalogCode(std::string catalogCode) { CatalogCode = std::move(catalogCode); }
  void SetActiveConfig(std::string matchID, bool isBriskoMatch, std::string matchPin);

  bool IsCreateNewGame() const { return Mode == kNewGame; }
  bool IsJoinGame() const { return Mode == kJoinGame; }
  bool IsGetGame() const { return Mode == kGetGame; }
};

// One animated emoji; frame 0 is also its button's icon.
struct EmojiSequenceAsset {
  std::vector<engine::SpritePtr> EmojiSpritesData;
};

// The quick-chat phrases and the emojis, in display order; their indexes are what a gift sends.
struct DataPanelAsset {
  static constexpr std::string_view kResourcePath = "Data/DataPanelAsset.json";
  std::vector<std::string> chatData;
  std::vector<std::shared_ptr<EmojiSequenceAsset>> AllEmojiesData;

  // Reads the asset file; frames that are missing stay empty. Nullptr when the file is missing or broken.
  static std::shared_ptr<DataPanelAsset> Load(engine::Assets& assets, std::string_view path = kResourcePath);
};

struct CardItemsSO {
  static constexpr std::string_view kResourcePath = "Data/CardItemsSO.json";
  std::vector<Tessaro::Pitchfall::HintItem> hintItems;

  static std::shared_ptr<CardItemsSO> Load(engine::Assets& assets, std::string_view path = kResourcePath);
};

}  // namespace foundation

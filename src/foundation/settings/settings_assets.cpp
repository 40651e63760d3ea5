/*
 * Turns JSON text files into the shared chat and hint assets, and switches the shared matchmaking
 * settings between modes. Loading takes two steps: ReadFile parses the text into a private file
 * struct, then a Load function moves the lists into the asset, swapping emoji frame paths for
 * sprites. The mode setters clear the id, pin or catalog code that their mode doesn't use, because
 * one instance outlives each choice.
 */
#include "foundation/settings/settings_assets.h"

#include "engine/core/log.h"
#include "engine/json/codec.h"

namespace Tessaro::Pitchfall {
PF_RECORD(HintItem, leftCard, middleText, rightCard)
}

namespace foundation {

namespace {

struct EmojiFile {
  std::vector<std::string> frames;
};
PF_RECORD(EmojiFile, frames)

struct DataPanelFile {
  std::vector<std::string> chatData;
  std::vector<EmojiFile> emojis;
};
PF_RECORD(DataPanelFile, chatData, emojis)

struct CardItemsFile {
  std::vector<Tessaro::Pitchfall::HintItem> hintItems;
};
PF_RECORD(CardItemsFile, hintItems)

template <class T>
std::optional<T> ReadFile(engine::Assets& assets, std::string_view path) {
  std::optional<std::string> text = assets.LoadText(path);
  if (!text) {
    engine::log::Error("settings asset {} is missing", path);
    return std::nullopt;
  }
  try {
    return engine::json::FromJson<T>(*text);
  } catch (const engine::json::JsonError& e) {
    // Broken JSON ends like a missing file: logged, with an empty result that the Load functions
    // turn into nullptr.
    engine::log::Error("settings asset {} can't be read: {}", path, e.what());
    return std::nullopt;
  }
}

}  // namespace

const std::shared_ptr<MatchMakingConfig>& MatchMakingConfig::Shared() {
  static const auto shared = std::make_shared<MatchMakingConfig>();
  return shared;
}

// IsBriskoMatch and matchType keep their earlier values here, as in the other mode setters.
void MatchMakingConfig::CreateNewGame() {
  Mode = kNewGame;
  MatchId.clear();
  MatchPin.clear();
  CatalogCode.clear();
}

void MatchMakingConfig::JoinGame(std::string matchId, std::string matchPin) {
  Mode = kJoinGame;
  MatchId = std::move(matchId);
  MatchPin = std::move(matchPin);
  CatalogCode.clear();
}

void MatchMakingConfig::GetGame() {
  Mode = kGetGame;
  MatchId.clear();
  MatchPin.clear();
  CatalogCode.clear();
}

void MatchMakingConfig::GetGame(std::string catalogCode) {
  Mode = kGetGame;
  MatchId.clear();
  MatchPin.clear();
  CatalogCode = std::move(catalogCode);
}

// Leaves Mode and CatalogCode alone: after GetGame("frnds"), this call sets the id and pin while
// IsGetGame() stays true and the code stays "frnds".
void MatchMakingConfig::SetActiveConfig(std::string matchID, bool isBriskoMatch, std::string matchPin) {
  MatchId = std::move(matchID);
  IsBriskoMatch = isBriskoMatch;
  MatchPin = std::move(matchPin);
}

std::shared_ptr<DataPanelAsset> DataPanelAsset::Load(engine::Assets& assets, std::string_view path) {
  auto file = ReadFile<DataPanelFile>(assets, path);
  if (!file) return nullptr;
  auto asset = std::make_shared<DataPanelAsset>();
  asset->chatData = std::move(file->chatData);
  for (const EmojiFile& emoji : file->emojis) {
    auto sequence = std::make_shared<EmojiSequenceAsset>();
    // Each path adds one entry, even when its sprite is empty, so three paths give three entries
    // and positions match the file.
    for (const std::string& frame : emoji.frames)
      sequence->EmojiSpritesData.push_back(assets.LoadSprite(frame));
    asset->AllEmojiesData.push_back(std::move(sequence));
  }
  return asset;
}

std::shared_ptr<CardItemsSO> CardItemsSO::Load(engine::Assets& assets, std::string_view path) {
  auto file = ReadFile<CardItemsFile>(assets, path);
  if (!file) return nullptr;
  auto asset = std::make_shared<CardItemsSO>();
  asset->hintItems = std::move(file->hintItems);
  return asset;
}

}  // namespace foundation

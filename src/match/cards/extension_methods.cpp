/*
 * Puts sheet sprites on images and shortens or formats text for display. Both sprite setters go
 * through ResourceProvide::GetSprite, which loads a sheet on first use, and they assign only a
 * sprite that was found. The one that takes a level first turns the level name into its sheet
 * name.
 */
#include "match/cards/extension_methods.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/image.h"
#include "match/cards/resource_provide.h"

void ExtensionMethods::SetSprite(engine::ui::Image& image, std::string_view textureName,
                                 std::string_view spriteName) {
  if (auto sprite = ResourceProvide::GetSprite(textureName, spriteName, ResourceProvide::defaultPath))
    image.sprite = sprite;
}

void ExtensionMethods::SetSpriteWithLevel(engine::ui::Image& image, std::string_view levelName,
                                          std::string_view cardName, std::string_view folder) {
  std::string sheet = GetTextureName(levelName);
  if (sheet.empty()) return;
  // Level "Epic" and card "Yorker" ask for "EpicYorker" in "Cards_Epic_Rare". Folder and sheet
  // name are joined as they are, so the folder must end with its slash.
  if (auto sprite = ResourceProvide::GetSprite(sheet, std::string(levelName) + std::string(cardName), folder))
    image.sprite = sprite;
}

std::string ExtensionMethods::GetTextureName(std::string_view levelName) {
  if (levelName == "Common" || levelName == "UnCommon") return "Cards_Common_UnCommon";
  if (levelName == "Epic" || levelName == "Rare") return "Cards_Epic_Rare";
  if (levelName == "Legendary") return "Cards_Legendary";
  return {};
}

std::string ExtensionMethods::GetShortLength(std::string_view text, int length) {
  // The limit of 13 doesn't depend on `length`: 14 characters with length 5 become 5 characters
  // and the dots, and a negative length leaves just the dots.
  if (text.size() < 13) return std::string(text);
  return std::string(text.substr(0, static_cast<std::size_t>(std::max(0, length)))) + "...";
}

std::string ExtensionMethods::GetTimeString(float seconds) {
  auto days = static_cast<long>(std::floor(seconds / 86400));
  // For 3661 seconds the hours are 1, the minutes 61 modulo 60 = 1 and the seconds 1, which gives
  // "01:01:01".
  auto hours = static_cast<long>(std::floor(seconds / 3600)) % 24;
  auto minutes = static_cast<long>(std::floor(std::fmod(seconds / 60, 60.f)));
  auto secs = static_cast<long>(std::floor(std::fmod(seconds, 60.f)));
  std::string out;
  if (days >= 1) out += fmt::format("{:02}:", days);
  if (hours >= 1) out += fmt::format("{:02}:", hours);
  out += fmt::format("{:02}:{:02}", minutes, secs);
  return out;
}

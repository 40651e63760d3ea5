/*
 * Turns the text file of the selected language into a key table and hands its texts to labels.
 * LoadTable picks the file by CurrentLanguage, ParseTable builds the dictionary and GetText reads
 * it. SelectLanguage reloads before it raises the static signal, because each enabled
 * Localization_KEY answers the signal by looking its key up again through the handler instance.
 */
#include "foundation/localization/localization_handler.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace foundation {

std::map<std::string, std::string, std::less<>> LocalizationHandler::ParseTable(std::string_view text) {
  std::map<std::string, std::string, std::less<>> table;
  // A text without a line feed gives an empty table, even if it holds one pair.
  if (text.find('\n') == std::string_view::npos) return table;
  std::size_t start = 0;
  // The bound includes text.size(): after a closing line feed, start equals the size, so the last
  // line is empty, is skipped, and the loop breaks.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::size_t at = line.find(GENERAL_DelimiterSymbol_Key);
    if (!line.empty() && at != std::string_view::npos && at > 0)
      table.try_emplace(std::string(line.substr(0, at)), std::string(line.substr(at + 1)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return table;
}

void LocalizationHandler::OnCreate() {
  instance_ = this;
  if (auto* prefs = GetRuntime().Service<engine::Preferences>())
    CurrentLanguage = prefs->GetInt(kSelectedLanguageKey, 0);
  LoadTable();
}

void LocalizationHandler::OnDestroy() {
  // A newer handler may have taken over the instance, and the end of an older one must not reset
  // it.
  if (instance_.Get() == this) instance_.Reset();
}

void LocalizationHandler::LoadTable() {
  // Cleared first, so a failed load leaves no texts of the former language behind.
  LangDictionary.clear();
  if (LanguageFiles.empty()) return;
  // A remembered language that is no longer shipped falls back to the first one.
  int index =
      CurrentLanguage >= 0 && CurrentLanguage < static_cast<int>(LanguageFiles.size()) ? CurrentLanguage : 0;
  // CurrentLanguage itself is not corrected: with 3 files and a stored 5, file 0 is loaded and the
  // member stays 5.
  auto* assets = GetRuntime().Service<engine::Assets>();
  std::optional<std::string> text = assets ? assets->LoadText(LanguageFiles[index]) : std::nullopt;
  if (!text) {
    engine::log::Warn("localization: no language file {}", LanguageFiles[index]);
    return;
  }
  LangDictionary = ParseTable(*text);
}

std::string LocalizationHandler::GetText(std::string_view KeyID) const {
  auto it = LangDictionary.find(KeyID);
  return it == LangDictionary.end() ? std::string() : it->second;
}

void LocalizationHandler::SelectLanguage(int Index) {
  CurrentLanguage = Index;
  LoadTable();
  OnLanguageChange.Dispatch();
  if (auto* prefs = GetRuntime().Service<engine::Preferences>()) prefs->SetInt(kSelectedLanguageKey, Index);
}

void Localization_KEY::OnCreate() {
  for (auto& c : node().Components())
    if (auto* label = dynamic_cast<engine::ui::Text*>(c.get())) labels_.emplace_back(*label);
}

// A disabled label hears no switches, so it looks its text up again as soon as it is enabled.
void Localization_KEY::OnEnable() {
  LocalizationHandler::OnLanguageChange.AddListener(*this, &Localization_KEY::SetText);
  SetText();
}

void Localization_KEY::OnDisable() {
  LocalizationHandler::OnLanguageChange.RemoveListener(*this, &Localization_KEY::SetText);
}

void Localization_KEY::SetText() {
  if (KeyID.empty()) return;
  LocalizationHandler* handler = LocalizationHandler::Instance();
  if (!handler) return;
  text = handler->GetText(KeyID);
  if (text.empty()) return;
  for (auto& label : labels_)
    if (label) label->text = text;
}

}  // namespace foundation

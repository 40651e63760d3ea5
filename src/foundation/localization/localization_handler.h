#pragma once
// A key-to-text table per language. The handler loads the table of the selected language from the
// language files shipped under assets/Languages/ and answers lookups; a label with Localization_KEY shows
// the text of its key and follows language switches. The selected language is remembered in the
// preferences under "SelectedLanguage".
//
// File format: one "key=value" a line, split at line feeds only (a carriage return stays with the value);
// the key is everything before the first "=", the value everything after it. Empty lines, lines without
// "=" and lines that start with "=" are skipped. A key that comes again keeps its first value.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Text;
}

namespace foundation {

class LocalizationHandler : public engine::Component {
 public:
  static constexpr std::string_view kSelectedLanguageKey = "SelectedLanguage";
  static constexpr std::string_view GENERAL_DelimiterSymbol_Key = "=";
  // Declared for the files' authors; the loader keeps them as they are.
  static constexpr std::string_view GENERAL_NewLineSymbol = "/l";
  static constexpr std::string_view GENERAL_DelimiterSymbol_Category = ">";

  // Resource paths of the language files, in language-index order ("Languages/English.txt").
  std::vector<std::string> LanguageFiles;
  std::map<std::string, std::string, std::less<>> LangDictionary;
  int CurrentLanguage = 0;

  // The handler made last.
  static LocalizationHandler* Instance() { return instance_.Get(); }
  // Raised after a language switch.
  static inline engine::Signal<> OnLanguageChange;

  // The text of the key in the current language, or the empty text.
  std::string GetText(std::string_view KeyID) const;
  // Switches, reloads, tells the labels and remembers the choice.
  void SelectLanguage(int Index);

  // The table a file's text gives.
  static std::map<std::string, std::string, std::less<>> ParseTable(std::string_view text);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void LoadTable();
  static inline engine::Ref<LocalizationHandler> instance_;
};

// On a label: shows the text of KeyID in the current language and refreshes it on every switch. A key the
// table lacks leaves the label as it is.
class Localization_KEY : public engine::Component {
 public:
  std::string KeyID;
  std::string text;  // the last text looked up

  void SetText();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Ref<engine::ui::Text>> labels_;
};

}  // namespace foundation

/*
 * Covers the language tables, the labels that show them, and the settings assets. The parsing
 * tests call ParseTable directly, once on small texts and once on the shipped English file. The
 * Localization fixture writes two small language files into the temporary assets folder, then
 * Build creates a handler and labels that look up their text by KeyID. The last tests check how
 * match-making modes replace one another and that asset loading returns null on bad input. Tests
 * on shipped data find it through the PF_SOURCE_DIR environment variable and fail if it is not
 * set.
 */
#include "foundation/localization/localization_handler.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/text.h"
#include "foundation/settings/settings_assets.h"
#include "foundation_fixture.h"

namespace foundation {
namespace {

using engine::Node;
using Table = std::map<std::string, std::string, std::less<>>;

// Values are kept as they stand, including spaces and a carriage return. Lines with no key or no
// equals sign are skipped, the first value of a repeated key wins, and keys are case-sensitive. A
// text without a single line feed gives an empty table, yet an unterminated last line after
// another line still counts.
TEST(LocalizationFile, LinesAreSplitAtLineFeedsAndTheFirstEqualsSign) {
  struct Case {
    const char* text;
    Table table;
  };
  for (const Case& c : std::vector<Case>{
           {"a=1\nb=x=y\n", {{"a", "1"}, {"b", "x=y"}}},
           {"=skipped\nnoequals\n\nkey=  spaced /l >\n", {{"key", "  spaced /l >"}}},
           {"win=Yes\r\nlose=No\r\n", {{"win", "Yes\r"}, {"lose", "No\r"}}},
           {"only=line", {}},
           {"a=first\nb=2\na=second\nc=3\n", {{"a", "first"}, {"b", "2"}, {"c", "3"}}},
           {"Case=1\ncase=2", {{"Case", "1"}, {"case", "2"}}},
       })
    EXPECT_EQ(LocalizationHandler::ParseTable(c.text), c.table) << c.text;
}

TEST(LocalizationFile, TheShippedEnglishTableHasEveryKeyOnce) {
  const char* source = std::getenv("PF_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  engine::Assets assets(std::filesystem::path(source) / "assets", nullptr);
  auto text = assets.LoadText("Languages/English.txt");
  ASSERT_TRUE(text);
  Table table = LocalizationHandler::ParseTable(*text);
  int lines = 0;
  for (char c : *text) lines += c == '\n';
  // A repeated key, a blank line or a line without an equals sign adds a line feed but no entry,
  // so the counts differ. The last line needs its line feed too, or the table would have one entry
  // more than the count.
  EXPECT_EQ(static_cast<int>(table.size()), lines);
  for (const char* key :
       {"exit_title", "exit_message", "exit_yes", "exit_no", "wheel_title", "local_accounts"})
    EXPECT_FALSE(table[key].empty()) << key;
}

struct Localization : pf::test::FoundationFixture {
  Localization() {
    // Written in the constructor so that the files exist before Build creates the handler that
    // reads them. Hindi has no "quit", which lets a test see what a partial table does.
    assetsFolder.Write("Languages/English.txt", "title=Play\nquit=Quit\n");
    assetsFolder.Write("Languages/Hindi.txt", "title=खेलें\n");
  }
  LocalizationHandler* handler = nullptr;
  void Build(bool withHandler = true) {
    BuildScene([this, withHandler](engine::Scene& s) {
      if (withHandler) {
        handler = &s.Root().AddChild("Localization").Add<LocalizationHandler>();
        // The position in this list is the language's number: 0 is English and 1 is Hindi. That
        // number is also what gets saved in the preferences.
        handler->LanguageFiles = {"Languages/English.txt", "Languages/Hindi.txt"};
      }
      for (const char* key : {"title", "quit", "missing"}) {
        Node& label = s.Root().AddChild(std::string("Label_") + key);
        label.Add<engine::ui::Text>("placeholder");
        label.Add<Localization_KEY>().KeyID = key;
      }
      Node& later = s.Root().AddChild("Later");
      later.Add<engine::ui::Text>("placeholder");
      later.Add<Localization_KEY>().KeyID = "title";
      // Hidden from the start, so a test can change the language first and see that the label
      // picks up the current one when it is shown.
      later.SetActive(false);
    });
  }
  std::string Shown(std::string_view name) { return Get<engine::ui::Text>(name).text; }
};

TEST_F(Localization, LabelsFollowTheSelectedLanguage) {
  Build();
  EXPECT_EQ(Shown("Label_title"), "Play");
  EXPECT_EQ(Shown("Label_quit"), "Quit");
  EXPECT_EQ(Shown("Label_missing"), "placeholder");
  handler->SelectLanguage(1);
  EXPECT_EQ(Shown("Label_title"), "खेलें");
  EXPECT_EQ(Shown("Label_quit"), "Quit");  // the Hindi table lacks it: the label keeps its text
  EXPECT_EQ(prefs.GetInt("SelectedLanguage"), 1);
  Get("Later").SetActive(true);
  EXPECT_EQ(Shown("Later"), "खेलें");
}

TEST_F(Localization, ARememberedLanguageOutOfRangeFallsBackToTheFirst) {
  // Must be saved before Build, as the handler takes up the remembered language when the scene
  // starts. Only 0 and 1 are valid here, so 7 falls back to 0.
  prefs.SetInt("SelectedLanguage", 7);
  Build();
  EXPECT_EQ(handler->GetText("title"), "Play");
  EXPECT_EQ(Shown("Label_title"), "Play");
  // An unknown key gives an empty string here, whereas a label with an unknown key keeps the text
  // it had.
  EXPECT_EQ(handler->GetText("nothing"), "");
}

TEST_F(Localization, WithoutAHandlerLabelsKeepTheirText) {
  Build(false);
  EXPECT_EQ(Shown("Label_title"), "placeholder");
}

TEST(SettingsAssets, MatchMakingModes) {
  MatchMakingConfig fresh;
  EXPECT_FALSE(fresh.IsCreateNewGame() || fresh.IsJoinGame() || fresh.IsGetGame());
  // Each mode call drops what belongs to the mode before it: JoinGame empties the catalog code,
  // and GetGame empties the match id. SetActiveConfig differs, as it leaves both the mode and the
  // catalog code alone.
  MatchMakingConfig c;
  c.SetCatalogCode("frnds");
  c.JoinGame("m1", "pin");
  EXPECT_TRUE(c.IsJoinGame());
  EXPECT_EQ(c.CatalogCode, "");
  EXPECT_EQ(c.MatchId, "m1");
  EXPECT_EQ(c.MatchPin, "pin");
  c.GetGame("cricket");
  EXPECT_TRUE(c.IsGetGame());
  EXPECT_EQ(c.MatchId, "");
  EXPECT_EQ(c.CatalogCode, "cricket");
  c.SetActiveConfig("m2", true, "p2");
  EXPECT_TRUE(c.IsGetGame());
  EXPECT_TRUE(c.IsBriskoMatch);
  EXPECT_EQ(c.CatalogCode, "cricket");
  c.CreateNewGame();
  EXPECT_TRUE(c.IsCreateNewGame());
  // IsJoinGame does not accept this spelling, so a mode written by hand counts only if its text is
  // the expected one.
  c.Mode = "join_game";
  EXPECT_FALSE(c.IsJoinGame());
  EXPECT_EQ(MatchMakingConfig::Shared(), MatchMakingConfig::Shared());
}

TEST(SettingsAssets, TheShippedChatAndHintsLoad) {
  const char* source = std::getenv("PF_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  engine::Assets assets(std::filesystem::path(source) / "assets", nullptr);
  auto data = DataPanelAsset::Load(assets);
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->chatData.empty());
  ASSERT_FALSE(data->AllEmojiesData.empty());
  for (auto& emoji : data->AllEmojiesData)
    for (auto& frame : emoji->EmojiSpritesData) EXPECT_TRUE(frame);
  auto hints = CardItemsSO::Load(assets);
  ASSERT_TRUE(hints);
  EXPECT_FALSE(hints->hintItems.empty());
  for (auto& hint : hints->hintItems) {
    EXPECT_FALSE(hint.leftCard.empty());
    EXPECT_FALSE(hint.rightCard.empty());
  }
  pf::test::TempFolder broken("broken");
  // A number stands where a list belongs, so the first load fails on content. The second fails
  // because this folder holds no file for it.
  broken.Write("Data/CardItemsSO.json", "{\"hintItems\": 3}");
  engine::Assets other(broken.path, nullptr);
  pf::test::LogLines log;
  EXPECT_EQ(CardItemsSO::Load(other), nullptr);
  EXPECT_EQ(DataPanelAsset::Load(other), nullptr);
}

}  // namespace
}  // namespace foundation

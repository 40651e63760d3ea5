// The match's wire records and model, and the card lookups over the stored card lists.
#include <gtest/gtest.h>

#include "engine/json/codec.h"
#include "foundation/preferences/session_preferences.h"
#include "match/cards/extension_methods.h"
#include "match/cards/resource_provide.h"
#include "match/model/pitchfall_game.h"
#include "platform/support/device_fixture.h"

namespace Tessaro::Pitchfall {
namespace {

using engine::json::FromJson;
using engine::json::ToJson;
using Orvane::SessionPreferences;

// Each comparison takes the whole JSON text, so a renamed, moved or dropped field fails it. A pin
// that was never set is still written, as an empty string.
TEST(MatchRecords, PayloadsAreWrittenInFieldOrder) {
  JoinMessage join;
  join.data.cards = {"c1", "c2", "c3"};
  EXPECT_EQ(ToJson(join), R"({"data":{"cards":["c1","c2","c3"]},"pin":""})");
  EXPECT_EQ(ToJson(CallActionMessage{"bat", "inv-7"}), R"({"action":"bat","card":"inv-7"})");
  EXPECT_EQ(ToJson(GenericActionMessage{"bowl_first"}), R"({"action":"bowl_first"})");
}

TEST(MatchRecords, AShowdownAsTheServerSendsIt) {
  // The adjacent literals join into one JSON text. Loser and Winner each carry both Id and id, so
  // the reader has to cope with keys that differ in case alone.
  auto r = FromJson<ShowdownResult>(
      R"({"Id":3,"Data":{"innings":{"ball":2,"balls":2,"batsman_id":"p1","bowler_id":"p2","innings":1,)"
      R"("overs":0,"remaining_balls":4,"round":2,"runs":6,"total_overs":1,"wickets":0},)"
      R"("result":{"runs":4,"result":"runs","wickets":0},"cards":[{"id":"p2","card":{"id":"b","code":"yorker",)"
      R"("level":2,"name":"Yorker","type":"bowl"}},{"id":"p1","card":{"id":"a","code":"flick","level":1,)"
      R"("name":"Flick","type":"bat"}}]},"Loser":{"Id":"","id":"","Amount":0,"score":""},"Paid":[],"PotId":"",)"
      R"("Reason":"","Rewards":[],"Status":"","Tie":[],"Winner":{"Id":"","id":"","Amount":0,"score":""}})");
  EXPECT_EQ(r.Id, 3);
  // innings.runs is the running total, 6, while result.runs is what this ball made, 4.
  EXPECT_EQ(r.Data.innings.runs, 6);
  EXPECT_EQ(r.Data.result.runs, 4);
  ASSERT_EQ(r.Data.cards.size(), 2u);
  EXPECT_TRUE(r.Data.cards[0].card.IsBowlingCard());
  EXPECT_TRUE(r.Data.cards[1].card.IsBattingCard());
  // The type is matched with its case: Bat is not bat.
  CallData capitalised{"", "", 0, "", "Bat"};
  EXPECT_FALSE(capitalised.IsBattingCard());
}

TEST(MatchModel, FilesBallsByInningsAndKeepsEntitiesById) {
  auto game = PitchfallGame::InitGame({});
  EXPECT_TRUE(game->GetResultsForCurrentInnings().empty());
  ShowdownResult ball;
  // Balls of innings 0 and 3 are filed under neither list, the two of innings 1 go to the first
  // and the one of innings 2 to the second.
  for (int innings : {0, 1, 2, 3, 1}) {
    ball.Data.innings.innings = static_cast<std::int16_t>(innings);
    game->SetShowdownResult(ball);
  }
  EXPECT_EQ(game->Innings1Results.size(), 2u);
  EXPECT_EQ(game->Innings2Results.size(), 1u);
  game->CurrentInnings.current = 2;
  // Comparing addresses shows that the list comes back by reference, not as a copy.
  EXPECT_EQ(&game->GetResultsForCurrentInnings(), &game->Innings2Results);
  game->CurrentInnings.current = 5;
  EXPECT_TRUE(game->GetResultsForCurrentInnings().empty());
  InningsData first, again;
  first.runs = 3;
  again.runs = 9;
  game->SetInningsData("i-1", first);
  game->SetInningsData("i-2", first);
  // Setting an id again replaces its entry, so i-1 ends at 9 runs and the map still holds two.
  game->SetInningsData("i-1", again);
  EXPECT_EQ(game->Innings.size(), 2u);
  EXPECT_EQ(game->Innings["i-1"].runs, 9);
}

class CardLookups : public ::testing::Test {
 protected:
  // Takes the inventory as JSON array text and wraps it in a List object. The catalogue is the
  // same for each call: flick and sweep as bat, yorker as bowl, all at level 1.
  void Store(const std::string& inventory) {
    SessionPreferences::SetDeckCardsList(
        R"({"items":[{"name":"Flick","id":"cat-flick","item_id":"card-flick","code":"flick","item_type":"bat","level":1},)"
        R"({"name":"Yorker","id":"cat-yorker","item_id":"card-yorker","code":"yorker","item_type":"bowl","level":1},)"
        R"({"name":"Sweep","id":"cat-sweep","item_id":"card-sweep","code":"sweep","item_type":"bat","level":1}]})");
    SessionPreferences::SetCardsList(R"({"List":)" + inventory + "}");
  }
  pf::test::DeviceStorageScope storage{pf::test::TestName()};
};

TEST_F(CardLookups, OwnedCardsCarryTheirInventoryIdAndLevel) {
  Store(R"([{"code":"yorker","id":"inv-1","level":3},{"code":"coin","id":"inv-c","level":0},)"
        R"({"code":"yorker","id":"inv-2","level":4}])");
  auto all = ResourceProvide::GetCardItems();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].id, "inv-2");  // the last inventory entry of the code
  EXPECT_EQ(all[1].level, 1);     // the catalogue's level
  auto owned = ResourceProvide::GetActiveCardItems(all);
  // Both yorker entries count as owned cards, and here the level is the inventory's 3 where the
  // catalogue item had 1.
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[0].level, 3);
  auto inventory = ResourceProvide::GetInventoryCardItems();  // the coin has no card and is skipped
  ASSERT_EQ(inventory.size(), 2u);
  // Type 0 is bowling; the sweep below shows that 1 is batting.
  EXPECT_EQ(inventory[0].type, 0);
  // With two yorkers in the inventory, this lookup gives the last one's id and the next one finds
  // the first.
  EXPECT_EQ(ResourceProvide::GetActiveCard("yorker"), "inv-2");
  EXPECT_EQ(ResourceProvide::GetUserInventoryItemByCode("yorker")->id, "inv-1");
  // An unknown code still yields a name, so getting a name is no proof that the code exists.
  EXPECT_EQ(ResourceProvide::GetCardNameFromCode("nope"), "Flick");
  EXPECT_EQ(ResourceProvide::GetCardTypeFromCode("sweep"), 1);
  EXPECT_EQ(ResourceProvide::GetCardTypeFromCode(""), 0);
  // A rewritten list is read again.
  Store(R"([{"code":"flick","id":"inv-9","level":2}])");
  // Getting inv-1 here would mean that the earlier list was still in use.
  EXPECT_EQ(ResourceProvide::GetInventoryCardItems().front().id, "inv-9");
}

TEST_F(CardLookups, EveryCardIsLockedWithoutOwnedCards) {
  Store("[]");
  for (const char* code : {"flick", "yorker", "sweep"}) EXPECT_TRUE(ResourceProvide::GetCardLockStatus(code));
  Store(R"([{"code":"sweep","id":"inv-1","level":1}])");
  EXPECT_FALSE(ResourceProvide::GetCardLockStatus("sweep"));
  EXPECT_TRUE(ResourceProvide::GetCardLockStatus("flick"));
}

TEST(CardVocabulary, LevelsNumbersAndTexts) {
  // Level 0 has a name but displays as blank, and level 2 is spelt UnCommon by one method and
  // Uncommon by the other, so the two are not interchangeable.
  EXPECT_EQ(ResourceProvide::GetCardFromLevel(0), "Common");
  EXPECT_EQ(ResourceProvide::DisplayLevel(0), "");
  EXPECT_EQ(ResourceProvide::GetCardFromLevel(2), "UnCommon");
  EXPECT_EQ(ResourceProvide::DisplayLevel(2), "Uncommon");
  EXPECT_EQ(ResourceProvide::GetLevelColor(5), "#FFA500");
  EXPECT_EQ(ResourceProvide::GetProgressRequired("bowl", 3), 25);
  EXPECT_EQ(ResourceProvide::GetProgressRequired("bat", 9), 500);
  // Numbers are shortened from 100000 up: 123456 / 1000 = 123.456, rounded to two decimals.
  EXPECT_EQ(ResourceProvide::ConvertNumber(99999), "99999");
  EXPECT_EQ(ResourceProvide::ConvertNumber(100000), "100k");
  EXPECT_EQ(ResourceProvide::ConvertNumber(123456), "123.46k");
  // Hours and days appear once they are needed: 90061 = 86400 + 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(ExtensionMethods::GetTimeString(307), "05:07");
  EXPECT_EQ(ExtensionMethods::GetTimeString(3600), "01:00:00");
  EXPECT_EQ(ExtensionMethods::GetTimeString(90061), "01:01:01:01");
  // Twelve characters stay whole though 3 were asked for; at thirteen the text is cut to 3 and
  // gets dots.
  EXPECT_EQ(ExtensionMethods::GetShortLength("twelve chars", 3), "twelve chars");
  EXPECT_EQ(ExtensionMethods::GetShortLength("thirteen char", 3), "thi...");
  EXPECT_EQ(ExtensionMethods::GetTextureName("Rare"), "Cards_Epic_Rare");
  EXPECT_EQ(ExtensionMethods::GetTextureName("Mythic"), "");
  // A single element has one possible order, so the result is certain despite the shuffling.
  std::vector<int> one{7};
  ResourceProvide::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
}

TEST(CardVocabulary, AnUpgradeNeedsTheCache) { EXPECT_FALSE(ResourceProvide::GetUpgrade(1, "bat")); }

}  // namespace
}  // namespace Tessaro::Pitchfall

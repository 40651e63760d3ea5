// The legacy player records and the second-generation models: JSON keys, lookups by name and deck kind,
// the shared lists, and the quirks callers rely on.
#include <gtest/gtest.h>

#include "engine/json/codec.h"
#include "legacy_match/matchmaking/matchmaking_context.h"
#include "legacy_match/models/challenge_info.h"
#include "legacy_match/records/player.h"

namespace {

namespace data = com::tessarogames::data;
namespace gm = com::tessarogames::gamemodels;
using com::tessarogames::common::CardType;

// Checks two generations of player and match records. The LegacyPlayer tests parse this one JSON
// text, load it into a player through Init and query or change it from there; the LegacyModels
// tests mostly build their records by hand. The card lists overlap only in Flick: Yorker and
// Allround are in "cards" alone, Pace in "allCards" alone, and the deck's "Missing" in neither, so
// a lookup's result shows which list it searched.
constexpr const char* kPlayerJson = R"({
  "cards": [{"name":"Flick","level":2,"levelName":"UnCommon","cardType":0},
            {"name":"Yorker","level":1,"levelName":"Common","cardType":1},
            {"name":"Allround","level":3,"levelName":"Rare","cardType":2}],
  "allCards": [{"name":"Flick","level":2,"levelName":"UnCommon","cardType":0},
               {"name":"Pace","level":1,"levelName":"Common","cardType":1}],
  "decks": [{"name":"main","cards":["Flick","Yorker","Allround","Missing"],"active":true},
            {"name":"spare","cards":["Yorker"],"active":false}],
  "lockedCards": ["Pace"],
  "chatMessages": ["Wave"], "proTipList": ["Bowl full"],
  "meta": {"playerId":"p1","activeDeck":"main","coins":5,"referralCodeUsed":"R1","phoneNumber":"555",
           "hintTokens":3,"friendsList":[{"userName":"ann","isOnline":true}]}
})";

// Parses anew on each call, so two objects never share their emoji or tip lists; the list-sharing
// test depends on that.
data::PlayerObject ReadPlayer() { return engine::json::FromJson<data::PlayerObject>(kPlayerJson); }

// A null card becomes "-", which lets a comparison show where in the list a lookup failed.
std::vector<std::string> Names(const std::vector<data::CardPtr>& cards) {
  std::vector<std::string> out;
  out.reserve(cards.size());
  for (auto& c : cards) out.push_back(c ? c->Name() : "-");
  return out;
}

TEST(LegacyPlayer, ReadsThePlayerShapeUnderItsKeys) {
  data::PlayerObject object = ReadPlayer();
  EXPECT_EQ(object.activeCards.size(), 3u);
  EXPECT_EQ(object.decks[0].deckName, "main");
  EXPECT_EQ(object.meta.referalCodeUsed, "R1");
  EXPECT_EQ(object.meta.mobileNumber, "555");
  EXPECT_EQ(object.meta.availableHintCount, 3);
  EXPECT_TRUE(object.meta.friendsList.at(0).isOnline);
  EXPECT_EQ(*object.availableEmojis, std::vector<std::string>{"Wave"});
  std::string written = engine::json::ToJson(object);
  EXPECT_NE(written.find("\"chatMessages\":[\"Wave\"]"), std::string::npos);
  EXPECT_NE(written.find("\"hintTokens\":3"), std::string::npos);
  // Writing, reading and writing again must give the same text, so a field written under a key
  // that the reader doesn't know would show up as a difference.
  EXPECT_EQ(engine::json::ToJson(engine::json::FromJson<data::PlayerObject>(written)), written);
  EXPECT_THROW(object.decks[0].UpdateDeck(), data::NotImplementedError);
}

TEST(LegacyPlayer, LooksCardsUpByNameAndDeckKind) {
  data::PlayerObject object = ReadPlayer();
  data::Player player;
  player.Init(object);

  // GetCard searches "allCards" and GetActiveCard searches "cards", which is why Pace is found by
  // the first and null from the second.
  EXPECT_EQ(player.GetCard("Pace")->Level(), 1);
  EXPECT_EQ(player.GetActiveCard("Pace"), nullptr);
  // The result keeps one slot per name: Yorker is not in "allCards", so its slot is null instead
  // of being dropped.
  EXPECT_EQ(Names(player.GetCardsFromNames({"Pace", "Yorker"})), (std::vector<std::string>{"Pace", "-"}));
  // Deck names are resolved against "cards", where Yorker is found; "Missing" keeps a null slot,
  // unlike in the lists by kind below.
  EXPECT_EQ(Names(player.GetActiveDeckCards().value()),
            (std::vector<std::string>{"Flick", "Yorker", "Allround", "-"}));
  // All-rounders belong to both kinds; a missing name is left out of either list.
  EXPECT_EQ(Names(player.GetActiveDeckBatCards()), (std::vector<std::string>{"Flick", "Allround"}));
  EXPECT_EQ(Names(player.GetActiveDeckBowlCards()), (std::vector<std::string>{"Yorker", "Allround"}));
  EXPECT_EQ(Names(player.GetActiveDeckBowlCards("spare")), std::vector<std::string>{"Yorker"});
  // An unknown deck name gives an empty list, not an exception.
  EXPECT_TRUE(player.GetActiveDeckBatCards("none").empty());
  EXPECT_THROW(player.GetDeckCards("main"), data::NotImplementedError);

  // The returned vector holds one null per name, even for Flick, which is updated. Callers have to
  // read the change back through GetActiveCard.
  auto updated = player.UpdateCardFromDeck({"Flick", "Pace"}, "Epic");
  EXPECT_EQ(updated, std::vector<data::CardPtr>(2));
  EXPECT_EQ(player.GetActiveCard("Flick")->LevelName(), "Epic");
  // Flick exists as separate records in the two lists, so raising the active one leaves the other
  // at its old level.
  EXPECT_EQ(player.GetCard("Flick")->LevelName(), "UnCommon");
  // With a name and a level, AddBonus changes the card in "allCards"; with a number, as below, it
  // adds coins.
  player.AddBonus("Pace", "Rare");
  EXPECT_EQ(player.GetCard("Pace")->LevelName(), "Rare");

  // Coins have no floor at zero: 5 - 8 = -3, and the later bonus of 10 brings them to 7.
  player.ReduceBonus(8);
  EXPECT_EQ(player.meta().coins, -3);
  player.AddBonus(10);
  player.SetPlayerHonor(7);
  EXPECT_EQ(player.meta().coins, 7);
  EXPECT_EQ(player.meta().honor, 7);

  data::PlayerObject other = ReadPlayer();
  // When the active deck's name matches no deck, GetActiveDeckCards returns no value, while the
  // lists by kind come back empty.
  other.meta.activeDeck = "gone";
  player.Init(other);
  EXPECT_FALSE(player.GetActiveDeckCards().has_value());
  EXPECT_TRUE(player.GetActiveDeckBatCards().empty());
}

TEST(LegacyPlayer, KeepsTheEmojiAndTipListsOfTheObjectItWasGiven) {
  data::PlayerObject first = ReadPlayer();
  data::Player player;
  player.Init(first);
  // The player shares the list with the object, so a push after Init is visible through the
  // player.
  first.availableEmojis->push_back("Cheer");
  EXPECT_EQ(player.availableEmojis(), (std::vector<std::string>{"Wave", "Cheer"}));

  data::PlayerObject second = ReadPlayer();
  player.Init(second);
  // A second Init empties the previously shared lists in place, so the first object loses its
  // entries too. Anyone who still needs them must copy them before that call.
  EXPECT_TRUE(first.availableEmojis->empty());
  EXPECT_TRUE(first.proTipsList->empty());
  EXPECT_EQ(player.availableEmojis(), std::vector<std::string>{"Wave"});

  data::TutorialModules modules =
      engine::json::FromJson<data::TutorialModules>(R"({"pendingModuleTutorials":["a"]})");
  player.PendingTutorialModules(modules);
  modules.pendingModules->push_back("b");
  EXPECT_EQ(player.pendingTutorialModules().size(), 2u);
  // Init leaves the pending tutorial modules alone: "a" and the later "b" are both still there.
  player.Init(second);
  EXPECT_EQ(player.pendingTutorialModules().size(), 2u);
}

TEST(LegacyModels, PlayerListsAndDecks) {
  gm::Player player;
  gm::Card bat{.name = "Flick", .levelName = "Common"};
  gm::Card ball{.name = "Yorker", .cardType = CardType::BOWLING};
  gm::PlayerDeck main({bat}, false, "main"), spare({ball}, true, "spare");
  player.InitializePlayer({}, {}, {main}, {bat});
  // The repeat is deliberate: InitializePlayer appends, so one deck and one card passed twice give
  // two of each.
  player.InitializePlayer({}, {}, {main}, {bat});
  EXPECT_EQ(player.TotalDecks().size(), 2u);
  EXPECT_EQ(player.TotalCards().size(), 2u);
  // InitializeDecks replaces the list; appending would give four decks here. Only spare is active,
  // so its Yorker is the active deck's first card.
  player.InitializeDecks({main, spare});
  EXPECT_EQ(player.TotalDecks().size(), 2u);
  EXPECT_EQ(player.ActiveDeckCards().at(0).name, "Yorker");
  player.SetActiveAndUpdatedDeck("main", {bat, ball});
  EXPECT_EQ(player.ActiveDeckCards().size(), 2u);
  EXPECT_TRUE(player.TotalDecks()[0].IsActive());
  // Activating main does not deactivate spare, so both flags are set; the active cards are
  // nevertheless main's two.
  EXPECT_TRUE(player.TotalDecks()[1].IsActive());
  // An unknown deck name changes nothing, even with an empty card list.
  player.SetActiveAndUpdatedDeck("nope", {});
  EXPECT_EQ(player.ActiveDeckCards().size(), 2u);

  player.InitializeCards({ball});
  player.InitializeAllCards({bat});
  // A repeated name yields its card twice and an unknown one is left out, so three names give two
  // cards, with no null slots as in the legacy player.
  EXPECT_EQ(player.GetCardsFromNames({"Flick", "Flick", "Nope"}).size(), 2u);
  // The single lookup reads the list set by InitializeCards, which now holds only Yorker, and not
  // the one set by InitializeAllCards.
  EXPECT_FALSE(player.GetCardFromName("Flick").has_value());
  EXPECT_TRUE(player.GetCardFromName("Yorker").has_value());
  player.PushRegistrationIdsList({"a"});
  player.PushRegistrationIdsList({"b"});
  EXPECT_EQ(player.PushRegistrationIds().size(), 2u);
  EXPECT_EQ(gm::GameStateHandler().CurrentState(), gm::States::LoginState);

  gm::UnlockedCard unlocked =
      engine::json::FromJson<gm::UnlockedCard>(R"({"levelsInfo":[{"type":"coins","value":50}]})");
  EXPECT_EQ(unlocked.rules.at(0).currency, "coins");
  EXPECT_EQ(engine::json::ToJson(unlocked), R"({"levelsInfo":[{"type":"coins","value":50}]})");
}

TEST(LegacyModels, ChallengeRecordsAndMatchData) {
  gm::ChallengeInfo info;
  info.OpponentEmailId = "o@x";
  info.PlayerScore = 9;
  // Sets the names but leaves the e-mail address and the score as they were. The opponent's name
  // comes before the player's in the arguments.
  info.SetChallengeInfo("p", "o", "c", "Olly", "Pat", "pic", 30);
  EXPECT_EQ(info.OpponentName, "Olly");
  EXPECT_EQ(info.OpponentEmailId, "o@x");
  gm::ChallengeInfo copy(info);
  EXPECT_EQ(copy.PlayerName, "Pat");
  EXPECT_EQ(copy.PlayerScore, 9);
  info.Clear();
  EXPECT_EQ(info.PlayerName, "");
  EXPECT_EQ(info.TimeInterval, 0);

  com::tessarogames::matchmaking::v2::Challenge challenge{
      .playerId = "p", .playerName = "Pat", .opponentName = "Olly"};
  challenge.matchInProgress = challenge.opponentDisconnected = true;
  EXPECT_EQ(challenge.GetName("p"), "Pat");
  // Any id other than playerId gets the opponent's name, including one that belongs to neither
  // side.
  EXPECT_EQ(challenge.GetName("stranger"), "Olly");
  challenge.Clear();
  // Clear empties the names but keeps both of these flags, so a caller that reuses the record must
  // reset them itself.
  EXPECT_TRUE(challenge.matchInProgress && challenge.opponentDisconnected);
  EXPECT_EQ(challenge.playerName, "");

  gm::MatchData match;
  match.Clear();
  EXPECT_FALSE(match.TurnChecks().has_value());
  gm::Card a{.name = "A"}, b{.name = "B"};
  match.InitializeMatchData({a}, {a, b}, "bat", "bowl", 6, 1, "won");
  // Two checks for each of the 6 passed in: 6 * 2 = 12.
  EXPECT_EQ(match.TurnChecks().value().size(), 12u);
  EXPECT_EQ(match.CardsInNext().size(), 1u);
  // Turns count from 1, so 12 marks the last entry; 13 and 0 are out of range and are ignored
  // without an exception.
  match.UpdateTurnCheck(12);
  match.UpdateTurnCheck(13);
  match.UpdateTurnCheck(0);
  EXPECT_TRUE(match.TurnChecks().value().back());
  match.UpdateMatchData({b}, {}, "A", false, true, false);
  EXPECT_EQ(match.IsTurnCompleted(), true);
  // The update also resets the checks: the last one, marked by turn 12, is false again.
  EXPECT_FALSE(match.TurnChecks().value().back());

  match.UpdateMatchData({b}, {}, "A", false, false, false);
  match.UpdateScoreBoardPerTurn("A", "B", 2, 1, 4, 4, {});
  EXPECT_TRUE(match.Innings().secondInningsScore.empty());
  // The first flag decides whether a score goes to the second innings: with false above the list
  // stayed empty, with true it gets one entry.
  match.UpdateMatchData({b}, {}, "A", true, false, false);
  match.UpdateScoreBoardPerTurn("A", "B", std::nullopt, 1, 4, 4, {});
  EXPECT_EQ(match.Innings().secondInningsScore.size(), 1u);
  // The third argument may be absent, as in the call above, but an absent fourth one throws.
  EXPECT_THROW(match.UpdateScoreBoardPerTurn("A", "B", 1, std::nullopt, 4, 4, {}), gm::InvalidOperationError);
  EXPECT_TRUE(match.Innings().firstInningsScore.empty());
  match.AddCardToInHand(b);
  match.AddCardToInHand(a);
  EXPECT_EQ(match.CardsInHand().size(), 2u);
  match.RemoveCardInHand(b);
  EXPECT_EQ(match.CardsInHand().at(0).name, "A");
}

}  // namespace

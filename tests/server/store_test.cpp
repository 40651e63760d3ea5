// The store's transactions straight on the database: upgrades, settling a match once, balances that
// never go below zero.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "server/store/accounts.h"
#include "server/store/database.h"
#include "server/store/economy.h"
#include "server/store/stats.h"
#include "server/support/test_server.h"

namespace pftest {
namespace {

using namespace pfserver;

// Gives each test a store of its own on an in-memory database. The context reads the time through
// a lambda over now, so a test moves the store's clock by assigning to now. Edits made to content
// after construction reach the store too.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest()
      : content(Content::Load(SourceData())), db(":memory:"), ctx{db, content, [this] { return now; }} {
    MigrateSchema(db);
  }
  UserRecord NewPlayer(const std::string& name) {
    return Accounts(ctx).CreateEmailAccount(SignUp{name + "@example.test", name, "secret12", "secret12", ""});
  }

  Content content;
  Database db;
  int64_t now = 1700000000;
  StoreContext ctx;
};

TEST_F(StoreTest, AnUpgradeNeedsItsCardXpItsLevelsListingAndItsPrice) {
  auto u = NewPlayer("up");
  Economy economy(ctx);
  ItemRecord flick;
  // The card is one a new account already owns. It is a copy, so later checks read the item again
  // by its id.
  for (const auto& c : economy.Cards(u.id)) {
    if (c.code == "flick") flick = c;
  }
  ASSERT_FALSE(flick.id.empty());
  // Turns the outcome into text, either ok or the refusal's code. An exception of another type
  // still fails the test.
  auto tryUpgrade = [&](const std::string& listing) -> std::string {
    try {
      economy.Upgrade(u.id, listing, flick.id);
      return "ok";
    } catch (const Refusal& r) {
      return r.code();
    }
  };
  EXPECT_EQ(tryUpgrade("upgrade-ctu-bat"), "not_enough_xp");
  // With the XP in place, the next two refusals come from the listing.
  db.Run("UPDATE items SET xp = 10 WHERE id = ?", flick.id);
  EXPECT_EQ(tryUpgrade("upgrade-ctu-bowl"), "wrong_upgrade") << "a bowling upgrade for a batting card";
  EXPECT_EQ(tryUpgrade("upgrade-utr-bat"), "wrong_upgrade") << "the upgrade of another level";
  EXPECT_EQ(tryUpgrade("upgrade-ctu-bat"), "ok");
  EXPECT_EQ(economy.Item(flick.id)->level, 2);
  // A new player's 1000 coins less the 200 this upgrade costs; the refusals before it took
  // nothing.
  EXPECT_EQ(economy.Balance(u.id, "coin"), 800);
  EXPECT_EQ(tryUpgrade("upgrade-ctu-bat"), "wrong_upgrade") << "paid once";
  // XP and level now fit the listing, so the price alone stands in the way: 800 coins are too few,
  // and neither level nor coins may change.
  db.Run("UPDATE items SET xp = 1000, level = 4 WHERE id = ?", flick.id);
  EXPECT_EQ(tryUpgrade("upgrade-etl-bat"), "insufficient_balance");
  EXPECT_EQ(economy.Item(flick.id)->level, 4);
  EXPECT_EQ(economy.Balance(u.id, "coin"), 800);
  // The 800 coins are still too few for this listing, so max_level also shows that the level is
  // checked before the balance.
  db.Run("UPDATE items SET level = 5 WHERE id = ?", flick.id);
  EXPECT_EQ(tryUpgrade("upgrade-etl-bat"), "max_level");
  auto other = NewPlayer("other");
  try {
    economy.Upgrade(other.id, "upgrade-etl-bat", flick.id);
    ADD_FAILURE() << "another player's card";
  } catch (const Refusal& r) {
    EXPECT_EQ(r.code(), "not_found");
  }
}

TEST_F(StoreTest, AMatchSettlesOnceAndALossStopsAtZero) {
  auto winner = NewPlayer("win"), loser = NewPlayer("lose");
  Economy economy(ctx);
  // With less in hand than a loss costs, the loser shows the cut-off at zero.
  db.Run("UPDATE balances SET amount = 40 WHERE user_id = ? AND code = 'coin'", loser.id);
  std::string bat = economy.Cards(winner.id)[0].id;
  PlayerMatch w{winner.id, MatchOutcome::Won, 14, 0, 1, 1, 4, 3, {{bat, true, 6, false}}, 1000};
  PlayerMatch l{loser.id, MatchOutcome::Lost, 9, 1, 0, 0, 3, 4, {}, 1000};
  auto paid = Stats(ctx).SettleMatch("pit-GAME01", {w, l}, RewardRules{});
  ASSERT_TRUE(paid);
  // The bonus of 14 is already part of the 214: 1000 + 214 gives the 1214 checked below.
  EXPECT_EQ((*paid)[winner.id].coins, 214);
  EXPECT_EQ((*paid)[winner.id].bonus, 14);
  EXPECT_EQ((*paid)[winner.id].stars, 10);
  EXPECT_EQ((*paid)[loser.id].coins, -40) << "only what there was";
  EXPECT_EQ(economy.Balance(winner.id, "coin"), 1214);
  EXPECT_EQ(economy.Balance(loser.id, "coin"), 0);
  // The same match id again yields no result, and the winner's balance stays at 1214.
  EXPECT_FALSE(Stats(ctx).SettleMatch("pit-GAME01", {w, l}, RewardRules{})) << "never twice";
  EXPECT_EQ(economy.Balance(winner.id, "coin"), 1214);

  auto props = Stats(ctx).Properties(winner.id);
  EXPECT_EQ(props.games, 1);
  EXPECT_EQ(props.wins, 1);
  EXPECT_EQ(props.runs, 14);
  EXPECT_EQ(props.history, std::vector<int64_t>{1});
  EXPECT_GT(props.rating, 1000);
  EXPECT_LT(Stats(ctx).Properties(loser.id).rating, 1000);
  auto card = *economy.Item(bat);
  EXPECT_EQ(card.xp, 2 + 6);
  EXPECT_EQ(card.sixes, 1);
  EXPECT_EQ(card.uses, 1);
}

TEST_F(StoreTest, TheDailyRewardFollowsTheCalendar) {
  auto u = NewPlayer("daily");
  Economy economy(ctx);
  // The steps run in order for one player, so each builds on the last: claiming on day 0 moves
  // current to 2, a second claim that day gets no_reward, and skipping days 3 and 4 puts it back
  // to 1.
  struct Step {
    int64_t day;
    bool claim;
    const char* status;
    int current;
  } steps[] = {
      {0, false, "incr", 1}, {0, true, "incr", 1}, {0, true, "no_reward", 2}, {1, false, "incr", 2},
      {1, true, "incr", 2},  {2, true, "incr", 3}, {5, false, "reset", 1},    {5, true, "reset", 1},
  };
  // Rounds down to midnight UTC, 1700000000 to 1699920000, so each step lands 100 seconds into its
  // day.
  int64_t start = (now / 86400) * 86400;
  for (const auto& s : steps) {
    now = start + s.day * 86400 + 100;
    auto st = s.claim ? economy.ClaimDaily(u.id) : economy.DailyStatus(u.id);
    EXPECT_EQ(st.status, s.status) << "day " << s.day;
    EXPECT_EQ(st.current, s.current) << "day " << s.day;
  }
}

// The wheel is paid from the player's coins, pays what it draws, and stops at the day's spins; a spin
// the player can't afford costs neither coins nor one of the day's spins.
TEST_F(StoreTest, TheWheelSpendsAndPaysRealCoinsAndCountsTheDaysSpins) {
  // A spin costs 100 and a day allows 2. The sector paying 0 has weight 0, so sector 1 with its
  // 250 is drawn whatever the random numbers: 1000 - 100 + 250 = 1150.
  content.wheel = WheelDef{100, 2, {{0, 0}, {250, 1}}};
  auto u = NewPlayer("wheel");
  Economy economy(ctx);
  Rng rng(7);
  auto spin = [&]() -> std::string {
    try {
      auto out = economy.SpinWheel(u.id, rng);
      return std::to_string(out.sector) + " +" + std::to_string(out.prize) + " = " +
             std::to_string(out.changes.at(0).total) + ", " + std::to_string(out.spinsLeft) + " left";
    } catch (const Refusal& r) {
      return r.code();
    }
  };
  EXPECT_EQ(economy.WheelSpinsLeft(u.id), 2);
  EXPECT_EQ(spin(), "1 +250 = 1150, 1 left");
  EXPECT_EQ(economy.Balance(u.id, "coin"), 1150);
  db.Run("UPDATE balances SET amount = 50 WHERE user_id = ? AND code = 'coin'", u.id);
  EXPECT_EQ(spin(), "insufficient_balance");
  EXPECT_EQ(economy.Balance(u.id, "coin"), 50);
  EXPECT_EQ(economy.WheelSpinsLeft(u.id), 1);
  db.Run("UPDATE balances SET amount = 1000 WHERE user_id = ? AND code = 'coin'", u.id);
  EXPECT_EQ(spin(), "1 +250 = 1150, 0 left");
  // With 1150 coins in hand, the day's limit is what refuses this one.
  EXPECT_EQ(spin(), "no_spins_left");
  EXPECT_EQ(economy.Balance(u.id, "coin"), 1150);
  now += 86400;
  EXPECT_EQ(economy.WheelSpinsLeft(u.id), 2);
  // Spins and coins are both there, so the missing sectors are the reason for the refusal.
  content.wheel.sectors.clear();
  EXPECT_EQ(spin(), "wheel_closed");
}

}  // namespace
}  // namespace pftest

namespace pftest {
namespace {

// Statements are kept for the next use of their SQL: a kept one carries no values and no read of the
// database over, and two of the same SQL may be open at once.
TEST(DatabaseTest, KeptStatementsStartAfreshAndSeeOtherConnectionsWrites) {
  using namespace pfserver;
  // Two connections need a real file, as each plain :memory: connection has a database of its own.
  // The process id keeps parallel runs apart.
  const auto file =
      std::filesystem::temp_directory_path() / ("pf-statements-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  {
    Database a(file), b(file);
    a.Exec("CREATE TABLE t (k INTEGER PRIMARY KEY, v TEXT)");
    a.Run("INSERT INTO t (k, v) VALUES (?, ?)", 1, "one");
    const std::string read = "SELECT v FROM t WHERE k = ?";
    EXPECT_EQ(b.QueryText(read, 1), "one");
    // Stepped to its first row only, then kept: a statement not reset would keep b's read of the file open.
    {
      Statement s(b, "SELECT v FROM t");
      ASSERT_TRUE(s.Step());
    }
    a.Run("UPDATE t SET v = ? WHERE k = ?", "uno", 1);
    EXPECT_EQ(b.QueryText(read, 1), "uno") << "a kept statement reads the file as it is now";
    {
      // An unbound parameter is NULL, and k = NULL matches no row; a leftover 1 would find uno.
      Statement s(b, read);
      EXPECT_FALSE(s.Step()) << "no value of its last use is bound";
    }
    {
      // If both shared one prepared statement, binding 2 would disturb the outer read.
      Statement outer(b, read), inner(b, read);
      outer.Bind(1, 1);
      inner.Bind(1, 2);
      ASSERT_TRUE(outer.Step());
      EXPECT_FALSE(inner.Step());
      EXPECT_EQ(outer.Text(0), "uno");
    }
    EXPECT_THROW(Statement(b, "SELECT nothing FROM nowhere"), DatabaseError);
  }
  // A connection closed with a statement still prepared would stay open, which the sanitized build reports.
  for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + tail);
}

}  // namespace
}  // namespace pftest

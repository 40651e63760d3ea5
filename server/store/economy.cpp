/*
 * Moves coins, stars and items between players and the game, keeping a ledger line for each
 * nonzero movement of currency. Public operations such as Purchase, Upgrade, SpinWheel, ClaimDaily
 * and Redeem open a transaction, check their conditions, call the small steps Debit, Credit,
 * GrantItem and ClaimOnce, and commit last. A Refusal thrown on the way skips the commit, so steps
 * already taken do not stand. Rewards limited per day or per code rest on rows in once_keys, while
 * the daily table remembers how far a player's streak has come.
 */
#include "server/store/economy.h"

#include <regex>

#include "server/core/random.h"
#include "server/core/time_text.h"

namespace pfserver {
namespace {

// The order here must match the column numbers in ReadItem. COALESCE turns a missing token into
// empty text, so the last column carries separately whether tz_hash was null.
constexpr const char* kItemColumns =
    "id, user_id, code, kind, state, COALESCE(tz_hash, ''), COALESCE(tz_tokenid, ''), level, xp, uses, runs, "
    "wickets, fours, sixes, dots, tz_hash IS NOT NULL";

ItemRecord ReadItem(Statement& s) {
  ItemRecord i;
  i.id = s.Text(0);
  i.userId = s.Text(1);
  i.code = s.Text(2);
  i.kind = s.Text(3);
  i.state = s.Text(4);
  i.tzHash = s.Text(5);
  i.tzTokenId = s.Text(6);
  i.level = s.Int(7);
  i.xp = s.Int(8);
  i.uses = s.Int(9);
  i.runs = s.Int(10);
  i.wickets = s.Int(11);
  i.fours = s.Int(12);
  i.sixes = s.Int(13);
  i.dots = s.Int(14);
  i.hasToken = s.Int(15) != 0;
  return i;
}

}  // namespace

// Anything other than "GEMS", an empty string included, is priced in coins.
std::string CurrencyOf(const std::string& priceCurrency) { return priceCurrency == "GEMS" ? "star" : "coin"; }

// A user with no row for the currency has a balance of 0, so no row needs to exist before the
// first credit.
int64_t Economy::Balance(const std::string& userId, const std::string& code) {
  return ctx_.db.QueryInt("SELECT amount FROM balances WHERE user_id = ? AND code = ?", userId, code)
      .value_or(0);
}

// The quantity is stored unsigned and cr holds the direction: 1 for money in, 0 for money out.
// Credit and Debit call this after changing the balance, so the two tables agree only if both
// writes share a transaction.
void Economy::WriteLedger(const std::string& userId, const std::string& code, int64_t amount, bool credit,
                          const LedgerNote& note) {
  ctx_.db.Run(
      "INSERT INTO ledger(id, user_id, store_id, ref_type, ref_id, ref_code, quantity, item, item_type, cr, "
      "description, inserted_at) VALUES(?, ?, 1, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
      NewId(), userId, note.refType, note.refId, note.refCode, amount, code, credit ? 1 : 0, note.description,
      ctx_.now());
}

// The upsert creates the balance row on first use and adds to it afterwards: 50 plus a credit of
// 20 returns total 70 and value 20. A zero amount still makes the row but writes no ledger line. A
// negative amount is a programming error, not a Refusal.
BalanceChange Economy::Credit(const std::string& userId, const std::string& code, int64_t amount,
                              const LedgerNote& note) {
  if (amount < 0) throw std::logic_error("negative credit");
  ctx_.db.Run(
      "INSERT INTO balances(user_id, code, amount) VALUES(?, ?, ?) "
      "ON CONFLICT(user_id, code) DO UPDATE SET amount = amount + excluded.amount",
      userId, code, amount);
  if (amount > 0) WriteLedger(userId, code, amount, true, note);
  return BalanceChange{code, Balance(userId, code), amount};
}

BalanceChange Economy::Debit(const std::string& userId, const std::string& code, int64_t amount,
                             const LedgerNote& note) {
  if (amount < 0) throw std::logic_error("negative debit");
  // Checking first gives the player a Refusal with status 402; without it the CHECK on
  // balances.amount would reject the update as a database error. A zero debit passes even when
  // there is no balance row, and then the update matches nothing.
  if (Balance(userId, code) < amount) {
    throw Refusal("insufficient_balance", "Not enough " + std::string(code == "star" ? "stars" : "coins"),
                  402);
  }
  ctx_.db.Run("UPDATE balances SET amount = amount - ? WHERE user_id = ? AND code = ?", amount, userId, code);
  if (amount > 0) WriteLedger(userId, code, amount, false, note);
  return BalanceChange{code, Balance(userId, code), -amount};
}

// With 30 in the balance and 50 asked, this debits 30 and returns value -30, the change being
// signed as in Debit. An empty balance gives a zero debit and no ledger line.
BalanceChange Economy::DebitUpTo(const std::string& userId, const std::string& code, int64_t amount,
                                 const LedgerNote& note) {
  return Debit(userId, code, std::min(amount, Balance(userId, code)), note);
}

// Columns not named here take their schema defaults: xp 0, empty state, null token columns.
// Duplicates are not checked, so callers that want one copy per player ask Owns first.
std::string Economy::GrantItem(const std::string& userId, const std::string& code, const std::string& kind,
                               int64_t level) {
  std::string id = NewId();
  ctx_.db.Run("INSERT INTO items(id, user_id, code, kind, level, created_at) VALUES(?, ?, ?, ?, ?, ?)", id,
              userId, code, kind, level, ctx_.now());
  return id;
}

// The primary key on (user_id, key) makes a second insert a no-op, and Changes() then reports 0.
// It must be read straight after the insert, before another statement alters the count. Claim in
// the same transaction as the payment, so that a failed payment does not use up the key.
bool Economy::ClaimOnce(const std::string& userId, const std::string& key) {
  ctx_.db.Run("INSERT OR IGNORE INTO once_keys(user_id, key, at) VALUES(?, ?, ?)", userId, key, ctx_.now());
  return ctx_.db.Changes() == 1;
}

// Nothing here looks for an earlier grant, so a second call for the same user would give
// everything again.
void Economy::GrantStarter(const std::string& userId) {
  LedgerNote note{0, userId, "welcome", "Welcome to Pitchfall"};
  Credit(userId, "coin", ctx_.content.startCoins, note);
  Credit(userId, "star", ctx_.content.startStars, note);
  for (const auto& code : ctx_.content.starterCards) GrantItem(userId, code, "card", 1);
}

// Cards granted in the same second share created_at; rowid then keeps them in the order of
// granting.
std::vector<ItemRecord> Economy::Cards(const std::string& userId) {
  Statement s(ctx_.db, std::string("SELECT ") + kItemColumns +
                           " FROM items WHERE user_id = ? AND kind = 'card' ORDER BY created_at, rowid");
  s.Bind(1, userId);
  std::vector<ItemRecord> out;
  while (s.Step()) out.push_back(ReadItem(s));
  return out;
}

// The lookup is by id alone, whoever owns the item, so callers acting for a player must compare
// userId themselves, as Upgrade does.
std::optional<ItemRecord> Economy::Item(const std::string& itemId) {
  Statement s(ctx_.db, std::string("SELECT ") + kItemColumns + " FROM items WHERE id = ?");
  s.Bind(1, itemId);
  if (!s.Step()) return std::nullopt;
  return ReadItem(s);
}

// Counts items of every kind, level and state, so a card on the market still counts as owned until
// it is sold.
bool Economy::Owns(const std::string& userId, const std::string& code) {
  return ctx_.db.QueryInt("SELECT COUNT(*) FROM items WHERE user_id = ? AND code = ?", userId, code)
             .value_or(0) > 0;
}

bool Economy::MayUseAvatar(const std::string& userId, const std::string& avatar) {
  // The whole name must match: "Profile7_SQ" and "Profile12_SQ" pass, "Profile123_SQ" does not.
  // These need no purchase.
  static const std::regex kBuiltIn("Profile[0-9]{1,2}_SQ");
  if (std::regex_match(avatar, kBuiltIn)) return true;
  for (const auto& item : ctx_.content.storeItems) {
    // The first avatar listing with this logo decides; later ones with the same logo are not
    // consulted.
    if (item.catalog == "avatarc" && item.logo == avatar) return Owns(userId, item.code);
  }
  return false;
}

// Coins and stars come first, even at zero, with the currency code doubling as the entry id. Items
// follow, each with value 1, since every row is one piece.
std::vector<InventoryEntry> Economy::Inventories(const std::string& userId) {
  std::vector<InventoryEntry> out;
  for (const char* code : {"coin", "star"}) {
    InventoryEntry e;
    e.value = Balance(userId, code);
    e.type = kCurrencyItem;
    e.code = code;
    e.id = code;
    out.push_back(e);
  }
  Statement s(ctx_.db, std::string("SELECT ") + kItemColumns +
                           " FROM items WHERE user_id = ? ORDER BY created_at, rowid");
  s.Bind(1, userId);
  while (s.Step()) {
    ItemRecord i = ReadItem(s);
    InventoryEntry e;
    e.value = 1;
    e.type = i.kind == "card" ? kCardItem : kThingItem;
    e.level = i.kind == "card" ? i.level : 0;
    e.code = i.code;
    e.id = i.id;
    e.state = i.state;
    // The optionals stay unset for items without a token, which keeps "no token" distinct from an
    // empty text.
    if (i.hasToken) {
      e.tzHash = i.tzHash;
      e.tzTokenId = i.tzTokenId;
    }
    out.push_back(e);
  }
  return out;
}

// Newest first; rowid orders lines written in the same second, such as the cost and prize of one
// spin. The reads below follow the column order of the SELECT.
std::vector<LedgerRow> Economy::Ledger(const std::string& userId, int limit) {
  Statement s(
      ctx_.db,
      "SELECT id, user_id, ref_id, ref_code, item, description, store_id, ref_type, quantity, item_type, "
      "inserted_at, cr FROM ledger WHERE user_id = ? ORDER BY inserted_at DESC, rowid DESC LIMIT ?");
  s.Bind(1, userId).Bind(2, limit);
  std::vector<LedgerRow> out;
  while (s.Step()) {
    LedgerRow r;
    r.id = s.Text(0);
    r.userId = s.Text(1);
    r.refId = s.Text(2);
    r.refCode = s.Text(3);
    r.item = s.Text(4);
    r.description = s.Text(5);
    r.storeId = s.Int(6);
    r.refType = s.Int(7);
    r.quantity = s.Int(8);
    r.itemType = s.Int(9);
    r.insertedAt = s.Int(10);
    r.credit = s.Int(11) != 0;
    out.push_back(r);
  }
  return out;
}

PurchaseOutcome Economy::Purchase(const std::string& userId, const std::string& listingId) {
  Transaction tx(ctx_.db);
  PurchaseOutcome out;
  // Card listings are looked up before store items, so a listing id known to both would sell the
  // card.
  if (const CardDef* card = ctx_.content.CardByListing(listingId)) {
    if (Owns(userId, card->code)) throw Refusal("already_owned", "You own this card already", 409);
    LedgerNote note{1, listingId, card->code, "Unlocked " + card->name};
    // A free card is granted without a debit, which leaves changes empty.
    if (card->price > 0) out.changes.push_back(Debit(userId, "coin", card->price, note));
    out.kind = PurchaseOutcome::Kind::Card;
    out.itemId = GrantItem(userId, card->code, "card", 1);
  } else if (const StoreItemDef* item = ctx_.content.StoreItem(listingId)) {
    LedgerNote note{1, listingId, item->code, "Bought " + item->name};
    std::string currency = CurrencyOf(item->currency);
    if (item->kind == "currency") {
      out.kind = PurchaseOutcome::Kind::Pack;
      // Paying comes before the grant, so a pack cannot be paid for with the currency it contains.
      // Packs skip the ownership check and can be bought repeatedly.
      auto paid = Debit(userId, currency, item->price, note);
      auto got = Credit(userId, item->grants, item->quantity, note);
      // Both balances as they stand at the end, the pack's currency first.
      out.changes.push_back(got);
      // The total inside paid dates from before the credit, so it is read again. If 100 coins pay
      // 20 for a pack of 50 coins, paid.total is 80 but the final balance is 130.
      out.changes.push_back(BalanceChange{paid.code, Balance(userId, paid.code), paid.value});
    } else {
      if (Owns(userId, item->code)) throw Refusal("already_owned", "You own this already", 409);
      out.kind = PurchaseOutcome::Kind::Thing;
      out.changes.push_back(Debit(userId, currency, item->price, note));
      out.itemId = GrantItem(userId, item->code, item->kind, 1);
    }
  } else {
    throw Refusal("not_found", "There is no such store listing", 404);
  }
  tx.Commit();
  return out;
}

UpgradeOutcome Economy::Upgrade(const std::string& userId, const std::string& listingId,
                                const std::string& itemId) {
  Transaction tx(ctx_.db);
  auto item = Item(itemId);
  if (!item || item->userId != userId || item->kind != "card")
    throw Refusal("not_found", "You have no such card", 404);
  const CardDef* card = ctx_.content.Card(item->code);
  const UpgradeDef* upgrade = ctx_.content.UpgradeFrom(static_cast<int>(item->level));
  if (!card) throw Refusal("not_found", "Unknown card", 404);
  if (!upgrade) throw Refusal("max_level", "The card is at its highest level", 409);
  // The expected listing depends on both the card's level and its type, so a request made for an
  // earlier level is refused before any coins are taken.
  if (UpgradeListingId(*upgrade, card->type) != listingId) {
    throw Refusal("wrong_upgrade", "That upgrade is not for this card at its level", 409);
  }
  if (item->state == "sale_lock") throw Refusal("card_listed", "The card is on the market", 409);
  // XP is a threshold and is not spent: the update below changes the level alone.
  if (item->xp < upgrade->xp) throw Refusal("not_enough_xp", "The card needs more card XP", 409);
  UpgradeOutcome out;
  out.changes.push_back(
      Debit(userId, "coin", upgrade->price, LedgerNote{2, listingId, card->code, "Upgraded " + card->name}));
  // Matching on the level read earlier means the card rises one step at most. If it no longer
  // matches, no row changes and the throw abandons the debit too.
  ctx_.db.Run("UPDATE items SET level = level + 1 WHERE id = ? AND level = ?", itemId, item->level);
  if (ctx_.db.Changes() != 1) throw Refusal("conflict", "The card changed meanwhile", 409);
  out.item = *Item(itemId);
  tx.Commit();
  return out;
}

// Works out the streak without writing anything; ClaimDaily stores the result. If day 3 was
// claimed yesterday, the answer is "incr" with current 4, provided the calendar has a fourth day.
DailyState Economy::Compute(const std::string& userId, int64_t today) {
  const int days = static_cast<int>(ctx_.content.daily.size());
  DailyState st;
  Statement s(ctx_.db, "SELECT last_serial, last_day FROM daily WHERE user_id = ?");
  s.Bind(1, userId);
  if (!s.Step()) {
    st.status = "incr";
    st.current = 1;
    st.last = 0;
    st.rewardAt = ctx_.now();
    return st;
  }
  int last = static_cast<int>(s.Int(0));
  int64_t lastDay = s.Int(1);
  st.last = last;
  // Using >= also refuses a reward when the stored day lies ahead of today, as after the clock is
  // set back. Here current previews the next reward and rewardAt is the next UTC midnight: day
  // 20000 gives 20001 * 86400 = 1728086400.
  if (lastDay >= today) {
    st.status = "no_reward";
    st.current = last >= days ? 1 : last + 1;
    st.rewardAt = (today + 1) * 86400;
  } else if (lastDay == today - 1 && last < days) {
    st.status = "incr";
    st.current = last + 1;
    st.rewardAt = ctx_.now();
  } else {
    // Reached after a missed day and also the day after the last reward was claimed; both start
    // again at day 1.
    st.status = "reset";
    st.current = 1;
    st.rewardAt = ctx_.now();
  }
  return st;
}

int Economy::WheelSpinsLeft(const std::string& userId) {
  // The closing colon keeps one day number from matching a longer one that begins with the same
  // digits.
  std::string prefix = "wheel:" + std::to_string(UnixDay(ctx_.now())) + ":";
  auto used = ctx_.db
                  .QueryInt("SELECT COUNT(*) FROM once_keys WHERE user_id = ? AND substr(key, 1, ?) = ?",
                            userId, static_cast<int64_t>(prefix.size()), prefix)
                  .value_or(0);
  // The floor of 0 matters if spinsPerDay is lowered after a player has already used more.
  return std::max(0, ctx_.content.wheel.spinsPerDay - static_cast<int>(used));
}

WheelSpin Economy::SpinWheel(const std::string& userId, Rng& rng) {
  const WheelDef& wheel = ctx_.content.wheel;
  std::vector<int> weights;
  int64_t total = 0;
  for (const auto& s : wheel.sectors) {
    weights.push_back(s.weight);
    total += s.weight;
  }
  if (total <= 0) throw Refusal("wheel_closed", "The prize wheel is closed", 404);
  Transaction tx(ctx_.db);
  int64_t today = UnixDay(ctx_.now());
  int left = WheelSpinsLeft(userId);
  if (left <= 0) throw Refusal("no_spins_left", "No spins left today: come back tomorrow", 429);
  // Each spin of the day has its own key, so a spin is counted once even when two arrive together.
  int serial = wheel.spinsPerDay - left + 1;
  while (!ClaimOnce(userId, "wheel:" + std::to_string(today) + ":" + std::to_string(serial))) {
    if (++serial > wheel.spinsPerDay)
      throw Refusal("no_spins_left", "No spins left today: come back tomorrow", 429);
  }
  WheelSpin out;
  LedgerNote note{7, std::to_string(today), "wheel", "Prize wheel"};
  // The cost is taken before the draw, so a prize cannot fund its own spin. If the coins fall
  // short, the Refusal also gives back the key claimed above.
  Debit(userId, "coin", wheel.cost, note);
  // The weights were copied in sector order, so the drawn index is also the sector's index.
  out.sector = rng.Weighted(weights);
  out.prize = wheel.sectors[static_cast<size_t>(out.sector)].coins;
  // Its total covers cost and prize, its value the prize alone: 100 coins, cost 10 and prize 25
  // give total 115 and value 25.
  out.changes.push_back(Credit(userId, "coin", out.prize, note));
  out.spinsLeft = WheelSpinsLeft(userId);
  tx.Commit();
  return out;
}

DailyState Economy::DailyStatus(const std::string& userId) { return Compute(userId, UnixDay(ctx_.now())); }

DailyState Economy::ClaimDaily(const std::string& userId) {
  Transaction tx(ctx_.db);
  int64_t today = UnixDay(ctx_.now());
  DailyState st = Compute(userId, today);
  // The key is claimed only when Compute finds a reward due, and it blocks a second payout for the
  // same day independently of the daily table.
  if (st.status == "no_reward" || !ClaimOnce(userId, "daily:" + std::to_string(today))) {
    st.status = "no_reward";
    return st;
  }
  const DailyItemDef* day = ctx_.content.DailyDay(st.current);
  // A day with no reward defined, or a quantity of zero, pays nothing but still advances the
  // streak.
  if (day && day->quantity > 0) {
    st.changes.push_back(Credit(userId, day->itemCode, day->quantity,
                                LedgerNote{3, ctx_.content.dailyId, day->itemCode,
                                           "Daily reward, day " + std::to_string(st.current)}));
  }
  ctx_.db.Run(
      "INSERT INTO daily(user_id, last_serial, last_day) VALUES(?, ?, ?) "
      "ON CONFLICT(user_id) DO UPDATE SET last_serial = excluded.last_serial, last_day = excluded.last_day",
      userId, st.current, today);
  st.last = st.current;
  tx.Commit();
  return st;
}

RedeemOutcome Economy::Redeem(const std::string& userId, const std::string& code) {
  const RedeemDef* def = ctx_.content.Redeem(code);
  if (!def) throw Refusal("invalid_code", "That code is not valid", 404);
  Transaction tx(ctx_.db);
  // The key uses the definition's own code rather than the text passed in, so inputs that resolve
  // to the same definition share one use.
  if (!ClaimOnce(userId, "redeem:" + def->code))
    throw Refusal("already_redeemed", "You have used this code already", 409);
  LedgerNote note{4, def->code, def->item, "Redeemed " + def->code};
  if (def->item == "coin" || def->item == "star") {
    Credit(userId, def->item, def->quantity, note);
  } else if (!Owns(userId, def->item)) {
    // The store definition supplies the kind; an item the store does not list gets the plain kind
    // "item".
    const StoreItemDef* item = ctx_.content.StoreItemByCode(def->item);
    GrantItem(userId, def->item, item ? item->kind : "item", 1);
  }
  tx.Commit();
  return RedeemOutcome{def->item, def->quantity};
}

}  // namespace pfserver

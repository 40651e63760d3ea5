/*
 * Gives players wallets, marks cards as tokens and moves those cards between players for stars. A
 * card passes from Mint to List, which locks it, and then to Delist, which unlocks it, or Buy,
 * which hands it over and records a trade. The lock is the item state "sale_lock", which
 * Economy::Upgrade also respects, so a listing row and its lock must appear and vanish in the same
 * transaction. Wallet addresses and token hashes are random text made here, and star payments go
 * through Economy so that they reach the ledger.
 */
#include "server/store/market.h"

#include "server/core/random.h"
#include "server/store/accounts.h"
#include "server/store/economy.h"

namespace pfserver {
namespace {

constexpr char kBase58[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

// Each random byte yields one character, so n is the length of the result: byte 60 gives 60 % 58 =
// 2, the character '3'.
std::string RandomBase58(size_t n) {
  std::string out;
  for (unsigned char b : SecureBytes(n)) out += kBase58[b % 58];
  return out;
}

}  // namespace

// Tests length, prefix and alphabet: three characters of prefix and 33 of Base58 make 36.
bool IsWalletAddress(const std::string& text) {
  if (text.size() != 36) return false;
  std::string prefix = text.substr(0, 3);
  if (prefix != "tz1" && prefix != "tz2" && prefix != "tz3" && prefix != "KT1") return false;
  return text.find_first_not_of(kBase58, 3) == std::string::npos;
}

// The first call inserts 1 and returns "1", the next returns "2". The update and the read are
// separate statements, so callers hold a transaction to keep another writer from stepping in
// between.
std::string Market::NextTokenId() {
  ctx_.db.Run(
      "INSERT INTO counters(name, value) VALUES('token', 1) ON CONFLICT(name) DO UPDATE SET value = value + "
      "1");
  return std::to_string(*ctx_.db.QueryInt("SELECT value FROM counters WHERE name = 'token'"));
}

// Oldest listings come first. The wallet shown is the seller's current one, which Buy can later
// compare with what the buyer saw.
std::vector<MarketListing> Market::Listings() {
  Statement s(ctx_.db,
              "SELECT l.id, l.item_id, l.seller_id, u.tz_wallet, COALESCE(i.tz_tokenid, ''), i.code, "
              "l.price, i.level "
              "FROM listings l JOIN items i ON i.id = l.item_id JOIN users u ON u.id = l.seller_id "
              "ORDER BY l.created_at, l.rowid");
  std::vector<MarketListing> out;
  while (s.Step()) {
    MarketListing m;
    m.id = s.Text(0);
    m.itemId = s.Text(1);
    m.sellerId = s.Text(2);
    m.sellerWallet = s.Text(3);
    m.tokenId = s.Text(4);
    m.code = s.Text(5);
    m.price = s.Int(6);
    m.level = s.Int(7);
    const CardDef* card = ctx_.content.Card(m.code);
    // A card no longer in the content still appears, with an empty type.
    m.type = card ? card->type : "";
    out.push_back(m);
  }
  return out;
}

std::string Market::CreateCustodialWallet(const std::string& userId) {
  Transaction tx(ctx_.db);
  auto current = ctx_.db.QueryText("SELECT tz_wallet FROM users WHERE id = ?", userId).value_or("");
  // A wallet already present, linked or generated, is returned unchanged, so repeated calls are
  // harmless. Nothing has been written by then, so no commit is needed.
  if (!current.empty()) return current;
  std::string wallet = "tz1" + RandomBase58(33);
  ctx_.db.Run("UPDATE users SET tz_wallet = ? WHERE id = ?", wallet, userId);
  tx.Commit();
  return wallet;
}

void Market::LinkWallet(const std::string& userId, const std::string& wallet) {
  if (!IsWalletAddress(wallet)) throw Refusal("invalid_wallet", "That is not a wallet address");
  Transaction tx(ctx_.db);
  // The player's own row is left out of the count, so linking the same wallet again is not refused
  // as taken.
  if (ctx_.db.QueryInt("SELECT COUNT(*) FROM users WHERE tz_wallet = ? AND id != ?", wallet, userId)
          .value_or(0) > 0) {
    throw Refusal("wallet_taken", "That wallet belongs to another player", 409);
  }
  // Open listings show the seller's wallet and Buy compares against it, so a change now would make
  // buyers' requests fail as "listing_changed".
  if (ctx_.db.QueryInt("SELECT COUNT(*) FROM listings WHERE seller_id = ?", userId).value_or(0) > 0) {
    throw Refusal("listings_open", "Delist your cards before changing wallets", 409);
  }
  ctx_.db.Run("UPDATE users SET tz_wallet = ? WHERE id = ?", wallet, userId);
  tx.Commit();
}

// Minting only fills the two token columns of the item row; the owner, level and XP stay as they
// are. A non-null tz_hash is what marks the card as a token, so it is also what prevents a second
// minting.
void Market::Mint(const std::string& userId, const std::string& itemId) {
  Transaction tx(ctx_.db);
  auto wallet = ctx_.db.QueryText("SELECT tz_wallet FROM users WHERE id = ?", userId).value_or("");
  if (wallet.empty()) throw Refusal("no_wallet", "Link a wallet first", 409);
  auto item = Economy(ctx_).Item(itemId);
  if (!item || item->userId != userId || item->kind != "card")
    throw Refusal("not_found", "You have no such card", 404);
  if (item->hasToken) throw Refusal("already_minted", "The card is a token already", 409);
  if (item->level < 3) throw Refusal("level_too_low", "Only Rare cards and above become tokens", 409);
  ctx_.db.Run("UPDATE items SET tz_hash = ?, tz_tokenid = ? WHERE id = ?", "oo" + RandomBase58(49),
              NextTokenId(), itemId);
  tx.Commit();
}

// The seller keeps ownership while the card is listed. Refusals come before the first write, and
// the price limits are inclusive: 1 and 100000 are both accepted.
std::string Market::List(const std::string& userId, const std::string& itemId, int64_t price) {
  if (price <= 0 || price > 100000) throw Refusal("invalid_price", "A price is 1 to 100000 stars");
  Transaction tx(ctx_.db);
  auto wallet = ctx_.db.QueryText("SELECT tz_wallet FROM users WHERE id = ?", userId).value_or("");
  if (wallet.empty()) throw Refusal("no_wallet", "Link a wallet first", 409);
  auto item = Economy(ctx_).Item(itemId);
  if (!item || item->userId != userId || item->kind != "card")
    throw Refusal("not_found", "You have no such card", 404);
  if (!item->hasToken) throw Refusal("not_a_token", "Only token cards can be sold", 409);
  if (item->state == "sale_lock") throw Refusal("already_listed", "The card is on the market already", 409);
  std::string id = NewId();
  ctx_.db.Run("INSERT INTO listings(id, item_id, seller_id, price, created_at) VALUES(?, ?, ?, ?, ?)", id,
              itemId, userId, price, ctx_.now());
  // This lock stops a second listing and an upgrade while the card is for sale. Delist and Buy
  // clear it.
  ctx_.db.Run("UPDATE items SET state = 'sale_lock' WHERE id = ?", itemId);
  tx.Commit();
  return id;
}

void Market::Delist(const std::string& userId, const std::string& listingId) {
  Transaction tx(ctx_.db);
  auto seller = ctx_.db.QueryText("SELECT seller_id FROM listings WHERE id = ?", listingId);
  // A missing listing and another player's listing get the same answer. After this check the row
  // is known to exist, so the next query can be dereferenced.
  if (!seller || *seller != userId) throw Refusal("not_found", "You have no such listing", 404);
  auto itemId = *ctx_.db.QueryText("SELECT item_id FROM listings WHERE id = ?", listingId);
  ctx_.db.Run("DELETE FROM listings WHERE id = ?", listingId);
  ctx_.db.Run("UPDATE items SET state = '' WHERE id = ?", itemId);
  tx.Commit();
}

// The seller argument is a wallet address, not a user id. When given, it must equal the seller's
// current wallet; an empty one skips that comparison.
void Market::Buy(const std::string& userId, const std::string& listingId, const std::string& seller) {
  Transaction tx(ctx_.db);
  Statement s(ctx_.db,
              "SELECT l.item_id, l.seller_id, l.price, u.tz_wallet, i.code FROM listings l JOIN users u ON "
              "u.id = l.seller_id "
              "JOIN items i ON i.id = l.item_id WHERE l.id = ?");
  s.Bind(1, listingId);
  if (!s.Step()) throw Refusal("not_found", "That card is no longer on the market", 404);
  std::string itemId = s.Text(0), sellerId = s.Text(1), sellerWallet = s.Text(3), code = s.Text(4);
  int64_t price = s.Int(2);
  if (!seller.empty() && seller != sellerWallet)
    throw Refusal("listing_changed", "The listing changed meanwhile", 409);
  if (sellerId == userId) throw Refusal("own_listing", "That is your own listing", 409);
  if (ctx_.db.QueryText("SELECT tz_wallet FROM users WHERE id = ?", userId).value_or("").empty()) {
    throw Refusal("no_wallet", "Link a wallet first", 409);
  }
  Economy economy(ctx_);
  const CardDef* card = ctx_.content.Card(code);
  std::string name = card ? card->name : code;
  // The buyer pays first, so a shortage of stars throws before the seller is credited. The full
  // price passes across: at 40 stars the buyer loses 40 and the seller gains 40.
  economy.Debit(userId, "star", price, LedgerNote{6, listingId, code, "Bought " + name + " on the market"});
  economy.Credit(sellerId, "star", price, LedgerNote{6, listingId, code, "Sold " + name + " on the market"});
  ctx_.db.Run("DELETE FROM listings WHERE id = ?", listingId);
  // Owner and lock change in one update, and the token, level and XP travel with the card.
  ctx_.db.Run("UPDATE items SET user_id = ?, state = '' WHERE id = ?", userId, itemId);
  // The listing is gone by now, so the trade keeps its own copy of the item code and price.
  ctx_.db.Run(
      "INSERT INTO trades(id, buyer_id, seller_id, item_id, item_code, price, state, created_at) "
      "VALUES(?, ?, ?, ?, ?, ?, 'purchased', ?)",
      NewId(), userId, sellerId, itemId, code, price, ctx_.now());
  tx.Commit();
}

// Both placeholders are ?1, so one bind covers purchases and sales. Handles and names come from
// the users table as they are now, not as they were at the time of the trade.
std::vector<TradeRow> Market::History(const std::string& userId) {
  Statement s(ctx_.db,
              "SELECT t.id, t.buyer_id, t.seller_id, t.item_id, t.item_code, t.state, b.handle, b.name, "
              "s.handle, s.name, "
              "t.price, t.created_at FROM trades t JOIN users b ON b.id = t.buyer_id JOIN users s ON s.id = "
              "t.seller_id "
              "WHERE t.buyer_id = ?1 OR t.seller_id = ?1 ORDER BY t.created_at DESC, t.rowid DESC LIMIT 100");
  s.Bind(1, userId);
  std::vector<TradeRow> out;
  while (s.Step()) {
    // The values fill TradeRow by position, so the SELECT, this list and the struct must keep the
    // same order.
    TradeRow t{s.Text(0), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Text(5),
               s.Text(6), s.Text(7), s.Text(8), s.Text(9), s.Int(10), s.Int(11)};
    out.push_back(t);
  }
  return out;
}

void Market::SeedHouse() {
  Accounts accounts(ctx_);
  Economy economy(ctx_);
  for (const auto& house : ctx_.content.housePlayers) {
    // A handle that already exists is skipped whole, so a restart does not add listings again or
    // replace those that were sold.
    if (accounts.ByHandle(house.handle)) continue;
    UserRecord u = accounts.EnsureHousePlayer(house.handle, house.name, house.avatar);
    Transaction tx(ctx_.db);
    ctx_.db.Run("UPDATE users SET tz_wallet = ? WHERE id = ?", "tz1" + RandomBase58(33), u.id);
    for (const auto& listing : house.listings) {
      // Levels outside 1 to 5 are pulled to the nearest end: 0 becomes 1 and 9 becomes 5. These
      // cards do not pass through Mint, so its minimum level does not apply.
      std::string itemId = economy.GrantItem(u.id, listing.card, "card", std::clamp(listing.level, 1, 5));
      ctx_.db.Run("UPDATE items SET tz_hash = ?, tz_tokenid = ?, state = 'sale_lock' WHERE id = ?",
                  "oo" + RandomBase58(49), NextTokenId(), itemId);
      // Raising the price to at least 1 satisfies the CHECK on listings.price, which would
      // otherwise abort the seeding.
      ctx_.db.Run("INSERT INTO listings(id, item_id, seller_id, price, created_at) VALUES(?, ?, ?, ?, ?)",
                  NewId(), itemId, u.id, std::max<int64_t>(1, listing.price), ctx_.now());
    }
    tx.Commit();
  }
}

}  // namespace pfserver

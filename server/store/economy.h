#pragma once
// Balances, owned items and the ledger. Every operation that moves value runs in one transaction: it
// either happens whole or not at all, never leaves a balance below zero and never pays twice.
#include <optional>
#include <string>
#include <vector>

#include "server/core/random.h"
#include "server/store/store.h"

namespace pfserver {

struct BalanceChange {
  std::string code;   // "coin" or "star"
  int64_t total = 0;  // the balance afterwards
  int64_t value = 0;  // signed amount of the change
};

struct PurchaseOutcome {
  enum class Kind { Card, Thing, Pack } kind = Kind::Thing;
  std::vector<BalanceChange> changes;
  std::string itemId;  // the new inventory entry, when one was made
};

struct UpgradeOutcome {
  ItemRecord item;
  std::vector<BalanceChange> changes;
};

struct DailyState {
  std::string status;  // "incr", "reset" or "no_reward"
  int current = 0, last = 0;
  int64_t rewardAt = 0;
  std::vector<BalanceChange> changes;  // what a claim gave
};

struct WheelSpin {
  int sector = 0;
  int64_t prize = 0;
  int spinsLeft = 0;
  std::vector<BalanceChange> changes;  // the coins after the cost and the prize
};

struct RedeemOutcome {
  std::string item;
  int64_t quantity = 0;
};

struct InventoryEntry {
  int64_t value = 0, type = 0, level = 0;
  std::string code, id, state;
  std::optional<std::string> tzHash, tzTokenId;
};

class Economy {
 public:
  explicit Economy(StoreContext& ctx) : ctx_(ctx) {}

  int64_t Balance(const std::string& userId, const std::string& code);
  std::vector<InventoryEntry> Inventories(const std::string& userId);
  std::vector<ItemRecord> Cards(const std::string& userId);
  std::optional<ItemRecord> Item(const std::string& itemId);
  bool Owns(const std::string& userId, const std::string& code);
  bool MayUseAvatar(const std::string& userId, const std::string& avatar);
  std::vector<LedgerRow> Ledger(const std::string& userId, int limit = 100);

  PurchaseOutcome Purchase(const std::string& userId, const std::string& listingId);
  UpgradeOutcome Upgrade(const std::string& userId, const std::string& listingId, const std::string& itemId);
  DailyState DailyStatus(const std::string& userId);
  DailyState ClaimDaily(const std::string& userId);
  RedeemOutcome Redeem(const std::string& userId, const std::string& code);
  // Spins left today; a spin takes the cost from the coins and pays the sector drawn with `rng`.
  int WheelSpinsLeft(const std::string& userId);
  WheelSpin SpinWheel(const std::string& userId, Rng& rng);

  // Steps of larger operations; the caller holds the transaction.
  void GrantStarter(const std::string& userId);
  BalanceChange Credit(const std::string& userId, const std::string& code, int64_t amount,
                       const LedgerNote& note);
  // Throws Refusal "insufficient_balance" rather than go below zero.
  BalanceChange Debit(const std::string& userId, const std::string& code, int64_t amount,
                      const LedgerNote& note);
  // Takes what there is, up to `amount`; returns the amount taken.
  BalanceChange DebitUpTo(const std::string& userId, const std::string& code, int64_t amount,
                          const LedgerNote& note);
  std::string GrantItem(const std::string& userId, const std::string& code, const std::string& kind,
                        int64_t level);
  // False when the key was used before: the guard against paying the same thing twice.
  bool ClaimOnce(const std::string& userId, const std::string& key);

 private:
  void WriteLedger(const std::string& userId, const std::string& code, int64_t amount, bool credit,
                   const LedgerNote& note);
  DailyState Compute(const std::string& userId, int64_t today);

  StoreContext& ctx_;
};

std::string CurrencyOf(const std::string& priceCurrency);  // "CHIP" -> "coin", "GEMS" -> "star"

}  // namespace pfserver

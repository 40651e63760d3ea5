#pragma once
// Token cards: wallets, minting, the market and its trades, priced in stars. The house players keep a
// few listings so that the market is never empty.
#include <optional>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace pfserver {

struct MarketListing {
  std::string id, itemId, sellerId, sellerWallet, tokenId, type, code;
  int64_t price = 0, level = 1;
};

struct TradeRow {
  std::string id, buyerId, sellerId, itemId, itemCode, state, buyerHandle, buyerName, sellerHandle,
      sellerName;
  int64_t price = 0, createdAt = 0;
};

class Market {
 public:
  explicit Market(StoreContext& ctx) : ctx_(ctx) {}

  std::vector<MarketListing> Listings();
  std::string CreateCustodialWallet(const std::string& userId);  // the wallet, made once
  void LinkWallet(const std::string& userId, const std::string& wallet);
  void Mint(const std::string& userId, const std::string& itemId);
  std::string List(const std::string& userId, const std::string& itemId, int64_t price);
  void Delist(const std::string& userId, const std::string& listingId);
  void Buy(const std::string& userId, const std::string& listingId, const std::string& seller);
  std::vector<TradeRow> History(const std::string& userId);
  // Makes the house players and their listings the first time the server starts.
  void SeedHouse();

 private:
  std::string NextTokenId();
  StoreContext& ctx_;
};

bool IsWalletAddress(const std::string& text);

}  // namespace pfserver

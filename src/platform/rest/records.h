#pragma once
// The records the REST client sends and reads. The JSON form of each has one key per field, spelled as the
// field and in field order; a text without a value is written as "" and a missing key reads as the default.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace Orvane::Realtime {

// The platform's error convention: an object whose "status" is "error", with "msg" and "code".
inline constexpr const char* kErrorStatus = "error";

// Authentication.

struct User {
  std::string avatar, email, handle, id, lang, loc, name, phone, tz;
};
PF_RECORD(User, avatar, email, handle, id, lang, loc, name, phone, tz)

struct Login {
  std::string email, password;
};
PF_RECORD(Login, email, password)

struct LoginResponse {
  int exp = 0;
  std::string token, status, msg, code;
  Orvane::Realtime::User user;
};
PF_RECORD(LoginResponse, exp, token, status, msg, code, user)

struct RefreshToken {
  int exp = 0;
  std::string token;
};
PF_RECORD(RefreshToken, exp, token)

struct SignUpRequest {
  std::string email, name, password, password_confirmation, phone, status, msg, code;
};
PF_RECORD(SignUpRequest, email, name, password, password_confirmation, phone, status, msg, code)

// Friends.

enum class FriendStatus : int {
  Friend = 0,
  Invite = 1,
  Invited = 2,
  Blocked = 3,
  Deleted = 4,
  Archived = 5,
  Online = 6,
  Challenge = 7
};
enum class GroupStatus : int { Admin = 0, Member = 1, Join = 2, Block = 3, Archive = 4 };
enum class MemberStatus : int { Self = -2, SelfAdmin = -1, Admin = 1, Member = 0, Join = 2, Block = 3 };

struct FriendResponse {
  std::string status, msg;
};
PF_RECORD(FriendResponse, status, msg)

struct FriendActions {
  std::string id, action;
};
PF_RECORD(FriendActions, id, action)

struct Friends {
  std::string id, name, email, phone, handle, lang, role;
  FriendActions actions;
};
PF_RECORD(Friends, id, name, email, phone, handle, lang, role, actions)

struct FriendItem {
  FriendItem() = default;
  FriendItem(std::string Handle, std::string Id, std::string Name, FriendStatus status)
      : handle(std::move(Handle)), id(std::move(Id)), name(std::move(Name)), state(status) {}
  std::string handle, id, name;
  FriendStatus state = FriendStatus::Friend;
  std::string online_at;
  // The picture a screen shows for the friend; never part of a reply.
  std::string Image;
};
PF_RECORD(FriendItem, handle, id, name, state, online_at)

struct FriendsItemList {
  std::vector<FriendItem> List;
};
PF_RECORD(FriendsItemList, List)

// Groups and friend groups.

struct GroupActions {
  std::string id, action;
};
PF_RECORD(GroupActions, id, action)

struct Groups {
  std::string role, name, id, desc, avatar;
  bool access = false;
  GroupActions actions;
  // Filled by a refusal of the platform.
  std::string status, msg;
};
PF_RECORD(Groups, role, name, id, desc, avatar, access, actions, status, msg)

struct GroupItem {
  GroupItem() = default;
  GroupItem(std::string Id, std::string Name, GroupStatus Role)
      : name(std::move(Name)), id(std::move(Id)), role(Role) {}
  std::string name, id, desc, avatar;
  bool access = false;
  GroupStatus role = GroupStatus::Admin;
  std::string status, msg;
};
PF_RECORD(GroupItem, name, id, desc, avatar, access, role, status, msg)

struct GroupItemList {
  std::vector<GroupItem> List;
};
PF_RECORD(GroupItemList, List)

struct Member {
  std::string avatar, handle, id;
  MemberStatus role = MemberStatus::Member;
  std::string name;
};
PF_RECORD(Member, avatar, handle, id, role, name)

struct GroupResponse {
  GroupItem info;
  std::vector<Member> members;
};
PF_RECORD(GroupResponse, info, members)

struct MemberItem {
  MemberItem() = default;
  MemberItem(std::string Handle, std::string Name, std::string Id, MemberStatus status)
      : role(status), handle(std::move(Handle)), name(std::move(Name)), id(std::move(Id)) {}
  MemberStatus role = MemberStatus::Member;
  std::string handle, name, id;
};
PF_RECORD(MemberItem, role, handle, name, id)

struct MemberItemList {
  std::vector<MemberItem> List;
};
PF_RECORD(MemberItemList, List)

struct AddMember {
  std::string id, member_id, status, msg;
};
PF_RECORD(AddMember, id, member_id, status, msg)

struct GroupMembersActions {
  std::string id, member_id, action;
};
PF_RECORD(GroupMembersActions, id, member_id, action)

struct FriendGroups {
  std::string name, list, id, desc, avatar;
  // Filled by a refusal of the platform.
  std::string status, msg;
};
PF_RECORD(FriendGroups, name, list, id, desc, avatar, status, msg)

struct FriendGroupItem {
  FriendGroupItem() = default;
  FriendGroupItem(std::string Id, std::string Name, std::string List)
      : name(std::move(Name)), list(std::move(List)), id(std::move(Id)) {}
  std::string name, list, id, desc, avatar;
  bool isMember = false;
  MemberStatus UserRole = MemberStatus::Member;
  std::string status, msg;
};
PF_RECORD(FriendGroupItem, name, list, id, desc, avatar, isMember, UserRole, status, msg)

struct FriendGroupItemList {
  std::vector<FriendGroupItem> List;
};
PF_RECORD(FriendGroupItemList, List)

struct FriendGroupResponse {
  FriendGroupItem info;
  std::vector<Member> members;
};
PF_RECORD(FriendGroupResponse, info, members)

struct FriendGroupMemberItem {
  FriendGroupMemberItem() = default;
  FriendGroupMemberItem(std::string Handle, std::string Name, std::string Id, MemberStatus Status)
      : role(Status), handle(std::move(Handle)), name(std::move(Name)), id(std::move(Id)) {}
  MemberStatus role = MemberStatus::Member;
  std::string handle, name, id;
};
PF_RECORD(FriendGroupMemberItem, role, handle, name, id)

// Inventory and ledger.

struct ItemProperties {
  // Present (even empty) only for items held as tokens.
  std::optional<std::string> tz_hash, tz_tokenid;
};
PF_RECORD(ItemProperties, tz_hash, tz_tokenid)

struct UserInventoryItem {
  UserInventoryItem() = default;
  UserInventoryItem(int Value, int Type, std::string Code)
      : value(Value), type(Type), code(std::move(Code)) {}
  int value = 0;
  int type = 0;
  std::string code;
  int level = 0;
  std::string id;
  ItemProperties properties;
  std::string state;
};
PF_RECORD(UserInventoryItem, value, type, code, level, id, properties, state)

struct UserInventoriesItemList {
  std::vector<UserInventoryItem> List;
  // The entries held as tokens (tz_hash present), in order.
  std::vector<UserInventoryItem> GetNFTCards() const;
};
PF_RECORD(UserInventoriesItemList, List)

struct UserTransactionsItem {
  UserTransactionsItem() = default;
  UserTransactionsItem(int Quantity, std::string Item, std::string Desc)
      : quantity(Quantity), item(std::move(Item)), desc(std::move(Desc)) {}
  std::string user_id;
  int store_id = 0;
  int ref_type = 0;
  std::string ref_id, ref_code;
  int quantity = 0;
  std::string project_id;
  int item_type = 0;
  std::string item, inserted_at, id, desc;
  bool cr = false;
};
PF_RECORD(UserTransactionsItem, user_id, store_id, ref_type, ref_id, ref_code, quantity, project_id,
          item_type, item, inserted_at, id, desc, cr)

struct UserTransactionsItemList {
  std::vector<UserTransactionsItem> List;
};
PF_RECORD(UserTransactionsItemList, List)

// Stores and rewards.

struct CatalogItem {
  CatalogItem() = default;
  CatalogItem(int Type, int Price, std::string Name, std::string Id, std::string Desc, std::string Currency,
              std::string Code, std::string Discount_Desc, std::string Logo, std::string Item_ID,
              std::string Item_Type, int Level, std::string storeSKU)
      : type(Type),
        price(Price),
        name(std::move(Name)),
        id(std::move(Id)),
        desc(std::move(Desc)),
        currency(std::move(Currency)),
        code(std::move(Code)),
        discount_desc(std::move(Discount_Desc)),
        logo(std::move(Logo)),
        item_id(std::move(Item_ID)),
        item_type(std::move(Item_Type)),
        level(Level),
        store_sku(std::move(storeSKU)) {}
  int type = 0;
  int price = 0;
  std::string name, id, desc, currency, code, discount_desc, logo, item_id, item_type, item_code;
  int item_property_metric_value = 0;
  int level = 0;
  std::string store_sku;
};
PF_RECORD(CatalogItem, type, price, name, id, desc, currency, code, discount_desc, logo, item_id, item_type,
          item_code, item_property_metric_value, level, store_sku)

struct CatalogInfo {
  std::string updated_at;
  int store_id = 0;
  std::string project_id, name, logo, inserted_at, id, expiry, desc, deleted_at, code;
};
PF_RECORD(CatalogInfo, updated_at, store_id, project_id, name, logo, inserted_at, id, expiry, desc,
          deleted_at, code)

struct CatalogResponse {
  std::vector<CatalogItem> items, index_topups, level_upgrades;
  CatalogInfo catalog;
  // The first entry of `items` with exactly this code.
  const CatalogItem* GetItem(std::string_view code) const;
};
PF_RECORD(CatalogResponse, items, index_topups, level_upgrades, catalog)

struct InternalPurchaseResponse {
  std::string code, status, changes;
  CatalogItem item;
};
PF_RECORD(InternalPurchaseResponse, code, status, changes, item)

struct changes {
  std::string code;
  int total = 0;
  std::string type;
  int value = 0;
};
PF_RECORD(changes, code, total, type, value)

struct InternalPurchaseResponseStruct {
  std::vector<Orvane::Realtime::changes> changes;
  std::string code, status;
};
PF_RECORD(InternalPurchaseResponseStruct, changes, code, status)

struct RedeemResponse {
  std::string code, status, quantity;
};
PF_RECORD(RedeemResponse, code, status, quantity)

struct DailyRewardConfig {
  bool active = false;
  std::string code, desc, duration, duration_time_unit, id, inserted_at, name, project_id;
  int repeat_every = 0;
  int repeat_every_time_unit = 0;
  int type = 0;
  std::string updated_at;
};
PF_RECORD(DailyRewardConfig, active, code, desc, duration, duration_time_unit, id, inserted_at, name,
          project_id, repeat_every, repeat_every_time_unit, type, updated_at)

struct DailyRewardItem {
  std::string id, item_id;
  int item_type = 0;
  std::string name, project_id;
  int quantity = 0;
  int serial_no = 0;
};
PF_RECORD(DailyRewardItem, id, item_id, item_type, name, project_id, quantity, serial_no)

struct DailyRewardResponse {
  DailyRewardConfig config;
  std::vector<DailyRewardItem> items;
};
PF_RECORD(DailyRewardResponse, config, items)

struct RewardChanges {
  std::string code;
  int total = 0;
  std::string type;
  int value = 0;
};
PF_RECORD(RewardChanges, code, total, type, value)

struct DailyBonusReward {
  std::vector<RewardChanges> changes;
  std::vector<CatalogItem> items;
};
PF_RECORD(DailyBonusReward, changes, items)

struct ClaimDailyRewardResponse {
  int current = 0;
  int last = 0;
  std::string reward_status, reward_at;
  DailyBonusReward rewards;
};
PF_RECORD(ClaimDailyRewardResponse, current, last, reward_status, reward_at, rewards)

// User events and the market.

struct ActiveDeck {
  std::vector<std::string> deck;
};
PF_RECORD(ActiveDeck, deck)

struct TezosWalletEventParams {
  std::string wallet;
};
PF_RECORD(TezosWalletEventParams, wallet)

struct MintNFTEventParams {
  std::string card;
};
PF_RECORD(MintNFTEventParams, card)

struct ListMyCardParams {
  std::string card;
  int price = 0;
};
PF_RECORD(ListMyCardParams, card, price)

struct DeListMyCardParams {
  std::string card;
};
PF_RECORD(DeListMyCardParams, card)

struct BuyCardParams {
  std::string card, seller;
};
PF_RECORD(BuyCardParams, card, seller)

struct MarketItem {
  std::string seller, tokenId;
  int price = 0;
  std::string id, type, code;
  int level = 0;
};
PF_RECORD(MarketItem, seller, tokenId, price, id, type, code, level)

struct MarketList {
  std::vector<MarketItem> result;
};
PF_RECORD(MarketList, result)

}  // namespace Orvane::Realtime

namespace Tessaro::Pitchfall {

struct EloLevel {
  std::string tier;
  int value = 0;
};
PF_RECORD(EloLevel, tier, value)

struct UserProperties {
  EloLevel e_total;
  int r_total = 0, g_total = 0, gw_total = 0, gl_total = 0, gt_total = 0, f_total = 0, s_total = 0,
      bf_total = 0, bw_total = 0;
  std::vector<int> gh_last;
  int w_total = 0;
  std::string tz_wallet;
  // Absent when the player has no active deck.
  std::optional<std::vector<std::string>> ad_current;
  std::string asciiID;
};
PF_RECORD(UserProperties, e_total, r_total, g_total, gw_total, gl_total, gt_total, f_total, s_total, bf_total,
          bw_total, gh_last, w_total, tz_wallet, ad_current, asciiID)

struct CardData {
  int r_total = 0, w_total = 0, level = 0, xp_total = 0, u_total = 0, f_total = 0, s_total = 0, d_total = 0;
};
PF_RECORD(CardData, r_total, w_total, level, xp_total, u_total, f_total, s_total, d_total)

struct HistoryRows {
  std::string id, buyer_id, project_id, seller_id, inventory_item_id, state, price_state;
  int price = 0;
  std::string price_id, price_code;
  std::vector<std::string> transaction_ids;
  std::string expires_at, item_id, item_code, buyer_handle, buyer_name, seller_handle, seller_name;
};
PF_RECORD(HistoryRows, id, buyer_id, project_id, seller_id, inventory_item_id, state, price_state, price,
          price_id, price_code, transaction_ids, expires_at, item_id, item_code, buyer_handle, buyer_name,
          seller_handle, seller_name)

struct TransactionHistory {
  std::vector<HistoryRows> rows;
};
PF_RECORD(TransactionHistory, rows)

struct MarketCardAttributes {
  std::string name, value;
};
PF_RECORD(MarketCardAttributes, name, value)

struct MarketCardData {
  std::string id, name;
  std::vector<MarketCardAttributes> attributes;
};
PF_RECORD(MarketCardData, id, name, attributes)

struct CustodialWalletParams {
  std::string userId, orvaneId;
};
PF_RECORD(CustodialWalletParams, userId, orvaneId)

}  // namespace Tessaro::Pitchfall

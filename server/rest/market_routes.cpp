// User events and the game web service: the card market, card records and custodial wallets.
#include "server/rest/records.h"
#include "server/rest/routes.h"
#include "server/store/accounts.h"

namespace pfserver {
namespace {

HttpResponse EventDone() {
  json::object o;
  o["status"] = "ok";
  return Ok(o);
}

// Cards are readable by their owner, by everyone while a listing for them exists, and by both
// sides of a trade in them. The cheap comparison comes first and saves the queries for an owner. A
// query that yields no value counts as 0, which means no access.
bool MayReadItem(StoreContext& store, const std::string& userId, const ItemRecord& item) {
  if (item.userId == userId) return true;
  if (store.db.QueryInt("SELECT COUNT(*) FROM listings WHERE item_id = ?", item.id).value_or(0) > 0)
    return true;
  return store.db
             .QueryInt("SELECT COUNT(*) FROM trades WHERE item_id = ? AND (buyer_id = ? OR seller_id = ?)",
                       item.id, userId, userId)
             .value_or(0) > 0;
}

}  // namespace

void AddMarketRoutes(Router& router, RestContext& ctx) {
  // One route serves all the events and picks the action by the name in the path. Each action is
  // done for u.id, the signed-in user, and the body supplies only details such as the card, the
  // price or the seller, so an event can't act in another player's name. Every known event answers
  // with the same plain "ok".
  router.Add("POST", "/api/v1/events/{name}",
             Authed(ctx, [&ctx](const HttpRequest& req, const PathParams& p, const UserRecord& u) {
               const std::string& name = p.at("name");
               // "inventory_sync" comes without a body; the others carry an object.
               json::object body;
               if (!req.body.empty() || name != "inventory_sync") body = Body(req);
               Market market(ctx.store);
               if (name == "active_deck") {
                 Accounts(ctx.store).SetActiveDeck(u.id, json::StrList(body, "deck"));
               } else if (name == "inventory_sync") {
                 // Tokens live in this server's own records, so there is nothing to fetch from a chain.
               } else if (name == "tezos_wallet") {
                 market.LinkWallet(u.id, json::Str(body, "wallet"));
               } else if (name == "mint_nft") {
                 market.Mint(u.id, json::Str(body, "card"));
               } else if (name == "list_on_market") {
                 market.List(u.id, json::Str(body, "card"), json::Int(body, "price", 0));
               } else if (name == "delist_from_market") {
                 market.Delist(u.id, json::Str(body, "card"));
               } else if (name == "buy_card") {
                 market.Buy(u.id, json::Str(body, "card"), json::Str(body, "seller"));
               } else {
                 return ErrorReply(404, "unknown_event", "Unknown event " + name);
               }
               return EventDone();
             }));

  router.Add("GET", "/market", Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord&) {
               json::array a;
               // Listings takes no user, so each signed-in player gets the same list, their own
               // offers included.
               for (const auto& m : Market(ctx.store).Listings()) a.emplace_back(records::MarketItem(m));
               return Ok(a);
             }));

  router.Add("GET", "/item/{id}",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               auto item = Economy(ctx.store).Item(p.at("id"));
               // An unknown id, an item that is not a card and a card this user may not read all
               // give the same 404, so the reply doesn't reveal that a hidden card exists.
               if (!item || item->kind != "card" || !MayReadItem(ctx.store, u.id, *item)) {
                 return ErrorReply(404, "not_found", "No such card");
               }
               // Null when the content has no card of that code. The item is still shown then,
               // with its code as the name and type "0".
               const CardDef* card = ctx.store.content.Card(item->code);
               json::array attributes;
               // Attribute values are all text, so level 3 goes out as "3". CardItem in
               // records.cpp sends level and type as numbers instead.
               auto attr = [&](const char* name, std::string value) {
                 json::object a;
                 a["name"] = name;
                 a["value"] = value;
                 attributes.emplace_back(std::move(a));
               };
               attr("level", std::to_string(item->level));
               attr("type", card && card->batting() ? "1" : "0");
               attr("code", item->code);
               attr("id", item->id);
               json::object o;
               o["id"] = item->id;
               o["name"] = card ? card->name : item->code;
               o["attributes"] = std::move(attributes);
               return Ok(o);
             }));

  router.Add("POST", "/wallet",
             Authed(ctx, [&ctx](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               // The id in the body has to match the signed-in user, and the wallet is then made
               // for u.id.
               if (json::Str(body, "orvaneId") != u.id)
                 return ErrorReply(403, "forbidden", "A wallet is made for its own player only");
               json::object o;
               o["status"] = "ok";
               o["wallet"] = Market(ctx.store).CreateCustodialWallet(u.id);
               return Ok(o);
             }));
}

}  // namespace pfserver

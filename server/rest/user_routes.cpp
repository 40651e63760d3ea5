// The signed-in player: profile, inventories, ledger and statistics.
#include "server/rest/records.h"
#include "server/rest/routes.h"
#include "server/store/accounts.h"

namespace pfserver {

// Handlers stay in the router after this call and most hold ctx by reference, so ctx has to
// outlive the router. Authed supplies the UserRecord, and the queries below take their user id
// from it, not from the request.
void AddUserRoutes(Router& router, RestContext& ctx) {
  router.Add("GET", "/api/v1/users/me",
             Authed(ctx, [](const HttpRequest&, const PathParams&, const UserRecord& u) {
               return Ok(records::User(u));
             }));

  router.Add("PUT", "/api/v1/users/me",
             Authed(ctx, [&ctx](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               Accounts::ProfileUpdate update;
               // A key that is missing or holds a non-string leaves the field unset, and
               // UpdateProfile then skips its column: {"name": 5, "tz": "UTC"} changes tz alone.
               auto take = [&](const char* key, std::optional<std::string>& field) {
                 auto it = body.find(key);
                 if (it != body.end() && it->value().is_string())
                   field = std::string(it->value().as_string());
               };
               take("name", update.name);
               take("avatar", update.avatar);
               take("lang", update.lang);
               take("loc", update.loc);
               take("phone", update.phone);
               take("tz", update.tz);
               // The client sends every field; an empty one leaves the stored value.
               for (auto* f : {&update.name, &update.lang, &update.loc, &update.phone, &update.tz}) {
                 // avatar is left out of this list because UpdateProfile skips an empty one
                 // itself. An empty name is dropped here, while a name of spaces passes on and is
                 // refused there.
                 if (*f && (*f)->empty()) f->reset();
               }
               // The reply shows the row as read back after the commit. If one field is refused,
               // the exception leaves this handler and none of the fields change.
               return Ok(records::User(Accounts(ctx.store).UpdateProfile(u.id, update)));
             }));

  router.Add("GET", "/api/v1/users/me/inventories",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array list;
               for (const auto& e : Economy(ctx.store).Inventories(u.id))
                 list.emplace_back(records::InventoryItem(e));
               return Ok(list);
             }));

  router.Add("GET", "/api/v1/users/me/inventory_items",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array list;
               for (const auto& c : Economy(ctx.store).Cards(u.id))
                 list.emplace_back(records::CardInventoryItem(c));
               return Ok(list);
             }));

  router.Add("GET", "/api/v1/users/me/transactions",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array list;
               for (const auto& r : Economy(ctx.store).Ledger(u.id))
                 list.emplace_back(records::Transaction(r));
               return Ok(list);
             }));

  router.Add("GET", "/api/v1/users/me/tradable_inventory_item_purchases",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               json::array rows;
               for (const auto& t : Market(ctx.store).History(u.id))
                 rows.emplace_back(records::HistoryRow(t, ctx.store.content));
               json::object o;
               // This list travels inside an object under "rows", while the other lists here are
               // sent as bare arrays.
               o["rows"] = std::move(rows);
               return Ok(o);
             }));

  router.Add("GET", "/api/v1/properties/user",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               return Ok(records::Properties(Stats(ctx.store).Properties(u.id)));
             }));

  router.Add("GET", "/api/v1/properties/user/items/{id}",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               auto item = Economy(ctx.store).Item(p.at("id"));
               // The null test has to come first, as the other two read through item. A missing
               // item, another player's item and an item that is no card get the same 404, so the
               // reply does not tell whether an id exists.
               if (!item || item->userId != u.id || item->kind != "card") {
                 return ErrorReply(404, "not_found", "You have no such card");
               }
               return Ok(records::CardData(*item));
             }));
}

}  // namespace pfserver

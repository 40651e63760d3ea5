// Catalogs, in-game purchases and upgrades, the daily reward and redeem codes.
#include "server/rest/records.h"
#include "server/rest/routes.h"

namespace pfserver {
namespace {

// The type follows the sign of the value, and the value keeps its sign: a change of -50 that
// leaves 200 gives total 200, type "debit", value -50. A change of zero counts as a credit.
json::array Changes(const std::vector<BalanceChange>& changes) {
  json::array a;
  for (const auto& c : changes) {
    json::object o;
    o["code"] = c.code;
    o["total"] = c.total;
    o["type"] = c.value >= 0 ? "credit" : "debit";
    o["value"] = c.value;
    a.emplace_back(std::move(o));
  }
  return a;
}

// A refused purchase answers with the record the purchase callbacks read: code and status.
HttpResponse PurchaseRefusal(const Refusal& r) {
  json::object o;
  o["code"] = r.code();
  o["msg"] = r.what();
  o["status"] = "error";
  // Keeps the refusal's own HTTP status, so a client can tell failure from the status line as well
  // as from the body.
  return HttpResponse{r.status(), json::Write(o)};
}

}  // namespace

void AddStoreRoutes(Router& router, RestContext& ctx) {
  router.Add("GET", "/api/v1/stores/{store}/catalogs/{catalog}",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams& p, const UserRecord&) {
               // Only the store named "internal" has catalogs. Any other name yields an empty
               // object and so ends in the same 404 as an unknown catalog id.
               auto catalog = p.at("store") == "internal"
                                  ? records::Catalog(ctx.store.content, p.at("catalog"))
                                  : json::object();
               if (catalog.empty()) return ErrorReply(404, "not_found", "No such catalog");
               return Ok(catalog);
             }));

  router.Add("POST", "/api/v1/stores/internal/purchases",
             Authed(ctx, [&ctx](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               // Refusals must be caught here, before Guard sees them, to get the purchase record.
               // The body is parsed outside the try, so malformed JSON gets Guard's error reply.
               try {
                 auto out = Economy(ctx.store).Purchase(u.id, json::Str(body, "store_listing_id"));
                 // Anything but a pack answers with the bare JSON string "ok", quotes included,
                 // not an object. Clients have to handle both shapes.
                 if (out.kind != PurchaseOutcome::Kind::Pack) return HttpResponse{200, "\"ok\""};
                 // The store row shows the new totals straight from the reply's changes.
                 json::object o;
                 o["changes"] = Changes(out.changes);
                 o["status"] = "ok";
                 return Ok(o);
               } catch (const Refusal& r) {
                 return PurchaseRefusal(r);
               }
             }));

  router.Add("POST", "/api/v1/stores/internal/purchases/upgrades",
             Authed(ctx, [&ctx](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               try {
                 auto out = Economy(ctx.store).Upgrade(u.id, json::Str(body, "store_listing_id"),
                                                       json::Str(body, "item_id"));
                 // Code and level both come from the item the upgrade returned, so the reply shows
                 // the card as it stands afterwards, not as it was requested.
                 const CardDef* card = ctx.store.content.Card(out.item.code);
                 json::object o;
                 o["status"] = "ok";
                 o["item"] = records::OwnedCardCatalogItem(*card, out.item.level);
                 return Ok(o);
               } catch (const Refusal& r) {
                 return PurchaseRefusal(r);
               }
             }));

  router.Add("POST", "/api/v1/stores/internal/redeem",
             Authed(ctx, [&ctx](const HttpRequest& req, const PathParams&, const UserRecord& u) {
               auto body = Body(req);
               // Declared outside the try so both outcomes fill the same three keys. Nothing is
               // set until Redeem returns, so a refusal leaves no half-filled success.
               json::object o;
               try {
                 auto out = Economy(ctx.store).Redeem(u.id, json::Str(body, "code"));
                 // On success `code` is the item granted, not the code the user typed; on refusal
                 // it holds the refusal's code. Read status first to know which.
                 o["code"] = out.item;
                 o["status"] = "ok";
                 // Sent as text: a quantity of 3 becomes "3". The refusal branch sends an empty
                 // string, so the key keeps its type.
                 o["quantity"] = std::to_string(out.quantity);
                 return Ok(o);
               } catch (const Refusal& r) {
                 o["code"] = r.code();
                 o["status"] = "error";
                 o["quantity"] = "";
                 return HttpResponse{r.status(), json::Write(o)};
               }
             }));

  // The prize wheel: its sectors, price and the spins left today, and a spin the server draws and pays.
  router.Add("GET", "/api/v1/stores/wheel",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               const WheelDef& wheel = ctx.store.content.wheel;
               // A wheel without sectors counts as closed, and the check comes before the user's
               // spins are looked up.
               if (wheel.sectors.empty()) return ErrorReply(404, "wheel_closed", "The prize wheel is closed");
               json::array sectors;
               // The array keeps the order of the content's sectors.
               for (const auto& sector : wheel.sectors) {
                 json::object o;
                 o["coins"] = sector.coins;
                 sectors.emplace_back(std::move(o));
               }
               json::object o;
               o["cost"] = wheel.cost;
               // The one value here that depends on the user; the others come from the content and
               // are the same for all callers.
               o["spins_left"] = Economy(ctx.store).WheelSpinsLeft(u.id);
               o["spins_per_day"] = wheel.spinsPerDay;
               o["sectors"] = std::move(sectors);
               return Ok(o);
             }));

  router.Add("POST", "/api/v1/stores/wheel/spin",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams&, const UserRecord& u) {
               // One generator per thread, seeded on that thread's first spin and then carried on
               // across requests. Handlers on different threads therefore share no generator state
               // and need no lock.
               thread_local Rng rng(SecureSeed());
               try {
                 // The request supplies no sector or prize; both come from this result, along with
                 // the balance changes and remaining spins.
                 auto out = Economy(ctx.store).SpinWheel(u.id, rng);
                 json::object o;
                 o["status"] = "ok";
                 o["sector"] = out.sector;
                 o["prize"] = out.prize;
                 o["spins_left"] = out.spinsLeft;
                 o["changes"] = Changes(out.changes);
                 return Ok(o);
               } catch (const Refusal& r) {
                 return PurchaseRefusal(r);
               }
             }));

  router.Add("GET", "/api/v1/stores/rewards/info/{reward}",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams& p, const UserRecord&) {
               // The content defines a single daily reward, so any other id is a 404. The two
               // routes below make the same check before they touch the user's state.
               if (p.at("reward") != ctx.store.content.dailyId)
                 return ErrorReply(404, "not_found", "No such reward");
               return Ok(records::DailyDefinition(ctx.store.content));
             }));

  router.Add("GET", "/api/v1/stores/periodic_rewards/{reward}/status",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               if (p.at("reward") != ctx.store.content.dailyId)
                 return ErrorReply(404, "not_found", "No such reward");
               // Status and claim replies use the same record, so a client can read either with
               // one parser.
               return Ok(records::DailyClaim(Economy(ctx.store).DailyStatus(u.id)));
             }));

  router.Add("GET", "/api/v1/stores/periodic_rewards/{reward}/claim",
             Authed(ctx, [&ctx](const HttpRequest&, const PathParams& p, const UserRecord& u) {
               if (p.at("reward") != ctx.store.content.dailyId)
                 return ErrorReply(404, "not_found", "No such reward");
               // Although this is a GET, it runs ClaimDaily, so each request is a claim attempt
               // and not a mere read. There is no local catch: a refusal becomes Guard's error
               // reply, not the purchase record.
               return Ok(records::DailyClaim(Economy(ctx.store).ClaimDaily(u.id)));
             }));
}

}  // namespace pfserver

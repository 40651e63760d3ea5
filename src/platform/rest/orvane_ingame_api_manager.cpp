/*
 * Keeps one component alive across scene loads that preloads the store data after an email login,
 * answers lookups from it and sends purchases, wheel spins and codes. The preload fills the
 * catalogs through its own client and the scene's REST facade, then raises DataAvailable; lookups
 * before that may find nothing. Because the facade changes with the scene, the login subscription
 * is renewed whenever Instance changes. Purchases and the wheel calls are not wrapped in Guard, so
 * their exceptions reach the caller. They refresh the authorization header before sending, as the
 * client outlives a token.
 */
#include "platform/rest/orvane_ingame_api_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "foundation/analytics/firebase_controller.h"
#include "foundation/events/event_manager.h"
#include "foundation/preferences/session_preferences.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/wheel_records.h"
#include "services/analytics.h"

namespace Orvane::Realtime {
namespace {

using engine::json::FromJson;
using engine::json::QuoteJsonString;
using engine::json::ToJson;

// The whole body of an accepted purchase, quotes included: four characters, not two.
constexpr std::string_view kBareOk = "\"ok\"";

// Event names for one coin pack: the first goes to the attribution service, the second to
// Firebase.
struct CoinPack {
  const char* attempted;
  const char* success;
};
const std::map<std::string, CoinPack>& CoinPacks() {
  // Keys must match the item name passed to InternalPurchaseShop exactly; any other name is simply
  // not tracked.
  static const std::map<std::string, CoinPack> packs{
      {"1000 Pitchfall Coins", {"coins_box_attempted", "coins_box_success"}},
      {"5000 Pitchfall Coins", {"coins_chest_attempted", "coins_chest_success"}},
      {"10000 Pitchfall Coins", {"coins_treasure_attempted", "coins_treasure_success"}},
  };
  return packs;
}

void Track(const std::string& name) {
  // The event name doubles as the parameter key, so coins_box_attempted is sent with
  // coins_box_attempted set to "1". Without a current attribution service nothing is sent.
  if (auto* attribution = services::Attribution::Current()) attribution->TrackEvent(name, {{name, "1"}});
}

void LogAnalytics(const std::string& name) {
  if (foundation::FirebaseController::Instance)
    foundation::FirebaseController::Instance->LogFirebaseEvent(name);
}

}  // namespace

engine::Ref<OrvaneIngameApiManager> OrvaneIngameApiManager::Instance;
const std::string OrvaneIngameApiManager::UserAgent = OrvaneApiClient::UserAgent;

// A nested node is first moved directly under the scene root, then kept across loads. A second
// instance destroys itself before it registers any listener, so each bus event is handled once.
void OrvaneIngameApiManager::OnCreate() {
  if (node().GetScene() && node().Parent() && node().Parent() != &node().GetScene()->Root())
    node().SetParent(node().GetScene()->Root(), true);
  if (Instance && Instance.Get() != this) {
    node().Destroy();
    return;
  }
  Instance = this;
  if (node().Parent()) GetRuntime().Scenes().KeepAcrossLoads(node());
  auto& bus = foundation::EventManager::Instance();
  bus.AddListener(*this, &OrvaneIngameApiManager::HandleGoogleSignInSucceeded);
  bus.AddListener(*this, &OrvaneIngameApiManager::HandleSceneReloaded);
}

void OrvaneIngameApiManager::OnDestroy() {
  // A rejected duplicate also comes through here. It never registered anything, and it must not
  // clear the Instance that belongs to the first one.
  if (Instance.Get() != this) return;
  Instance = nullptr;
  auto& bus = foundation::EventManager::Instance();
  bus.RemoveListener(*this, &OrvaneIngameApiManager::HandleGoogleSignInSucceeded);
  bus.RemoveListener(*this, &OrvaneIngameApiManager::HandleSceneReloaded);
  facadeSubscription_.Reset();
}

void OrvaneIngameApiManager::OnStart() {
  SubscribeToFacade();
  // The email-login handler sets this flag to true, so when it is already true at start the
  // preload runs without waiting for a login.
  if (SessionPreferences::FirstVisit()) {
    httpClient = OrvaneApiClient::MakeHttpClient(settings);
    httpClient->SetDefaultHeader("user-agent", UserAgent);
    UpdateIntilization();
    RestartPreload();
  }
  foundation::EventManager::Instance().TriggerEvent(foundation::TutorialWelcomeEvent{});
}

void OrvaneIngameApiManager::OnUpdate() {
  // The facade lives with its scene: a newly loaded start scene brings a new one.
  if (OrvaneApiManager::Instance != subscribedFacade_) SubscribeToFacade();
}

void OrvaneIngameApiManager::SubscribeToFacade() {
  // The old subscription goes first, so a login is not handled twice. With no facade the method
  // stops after this, and OnUpdate calls it again once one appears.
  facadeSubscription_.Reset();
  subscribedFacade_ = OrvaneApiManager::Instance;
  if (!subscribedFacade_) return;
  facadeSubscription_ = subscribedFacade_->OnEmailLoginSuccess.Subscribe([this](const LoginResponse&) {
    SessionPreferences::SetFirstVisit(true);
    RestartPreload();
  });
}

// Stopping the earlier routine matters while it is still in its opening wait: two logins within
// that second lead to one preload, not two.
void OrvaneIngameApiManager::RestartPreload() {
  dataRoutine.Stop();
  dataRoutine = StartRoutine(CatalogData());
}

std::string OrvaneIngameApiManager::Url() const { return settings ? settings->ApiEndpoint() : std::string(); }

// Brings the client's header in line with the stored token. An empty token removes the header, so
// a client that is reused after sign-out does not go on sending the old one. Without a client it
// does nothing.
void OrvaneIngameApiManager::UpdateIntilization() {
  if (!httpClient) return;
  std::string token = SessionPreferences::AccessToken();
  if (token.empty()) {
    httpClient->RemoveDefaultHeader("Authorization");
  } else {
    httpClient->SetDefaultHeader("Authorization", "Bearer " + token);
  }
}

void OrvaneIngameApiManager::Progress(int percent) { DataAvailableProgress.Raise(percent); }

// Waits a second and a frame, then does all the rest without suspending again, so the blocking
// requests run back to back. Progress goes 1, 10, 20, 40, 60, 80 and finally 100, which is
// reported only if every step succeeded.
engine::Routine OrvaneIngameApiManager::CatalogData() {
  co_await engine::Seconds{1.0f};
  co_await engine::NextFrame{};
  Progress(1);
  // A new client starts without this component's headers, so the user agent and the token have to
  // be set again.
  httpClient = OrvaneApiClient::MakeHttpClient(settings);
  httpClient->SetDefaultHeader("user-agent", UserAgent);
  UpdateIntilization();
  bool complete = false;
  // A reply whose fields don't read ends the preload like one that never came; the hub offers a retry.
  try {
    // Guard turns a transport failure into false. JSON errors pass through it to the catch below,
    // which leaves complete at false as well.
    complete = OrvaneApiManager::Guard("catalog preload", [&] {
      // Results are stored as they arrive, so a preload that fails halfway keeps what it had
      // already replaced.
      catalogData = GetCatalog("internal", "internalc");
      userInventoryList.List = UserInventoriesList();
      Progress(10);
      Progress(20);
      Progress(40);
      engine::Ref<OrvaneApiManager> facade = OrvaneApiManager::Instance;
      if (!facade) throw std::logic_error("the catalog preload needs the REST facade of the scene");
      // The facade reports a failed request itself and skips its callback; the preload ends there.
      auto step = [&](auto&& run) {
        // The facade has its own Guard, so its transport errors do not surface here. The flag
        // detects them: if the callback never ran, a new TransportError is thrown to leave the
        // outer body and skip the remaining steps.
        bool called = false;
        run(called);
        if (!called)
          throw engine::net::TransportError(engine::net::TransportError::Kind::Other, "preload step failed");
      };
      step([&](bool& called) {
        // The copy is needed because the callback only gets a reference. Since requests block, the
        // flag is settled by the time the call returns.
        facade->Show_Catalog("internal", "internalc",
                             [&](const CatalogResponse& c) { store = c, called = true; });
      });
      Progress(60);
      step([&](bool& called) {
        facade->Show_Catalog("internal", AvatarsId,
                             [&](const CatalogResponse& c) { AvatarsData = c, called = true; });
      });
      Progress(80);
      step([&](bool& called) {
        facade->Show_Catalog([&](const CatalogResponse& c) { CardsData = c, called = true; });
      });
      step([&](bool& called) {
        facade->Show_Catalog("internal", UpgradesID,
                             [&](const CatalogResponse& c) { UpgradeData = c, called = true; });
      });
      step([&](bool& called) {
        facade->ShowDailyReward(
            DailyrewardId, [&](const DailyRewardResponse& r) { DailyRewardResponses = r, called = true; });
      });
    });
  } catch (const engine::json::JsonError& e) {
    engine::log::Warn("catalog preload: a reply could not be read ({})", e.what());
  }
  // After a failure the routine ends without 100 percent and without DataAvailable, so listeners
  // must not count on that event coming.
  if (!complete) co_return;
  Progress(100);
  // Listeners run before available is set, so one that reads the flag during the event still sees
  // its earlier value.
  DataAvailable.Raise();
  available = true;
}

// Dereferences the client, so callers have to create it first. Shares gate_ with KeptSend.
engine::net::HttpResponse OrvaneIngameApiManager::Send(const engine::net::HttpRequest& request,
                                                       OrvaneApiClient::Reply expected) {
  return OrvaneApiClient::Exchange(*httpClient, request, expected, gate_);
}

engine::net::HttpResponse OrvaneIngameApiManager::KeptSend(const engine::net::HttpRequest& request,
                                                           OrvaneApiClient::Reply expected) {
  return OrvaneApiClient::KeptExchange(*httpClient, request, expected, gate_,
                                       SessionPreferences::AccessToken());
}

// Unlike the purchase methods it does not create a client, so one must already exist.
CatalogResponse OrvaneIngameApiManager::GetCatalog(const std::string& storeId, const std::string& catalogId) {
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = Url() + "/api/v1/stores/" + OrvaneApiClient::Segment(storeId) + "/catalogs/" +
                OrvaneApiClient::Segment(catalogId);
  std::string body = KeptSend(request, OrvaneApiClient::Reply::Object).body;
  engine::log::Debug("response...{}", body);
  return FromJson<CatalogResponse>(body);
}

void OrvaneIngameApiManager::Show_Catalog(const std::string& storeid, const std::string& catalogid) {
  UpdateIntilization();
  catalogData = GetCatalog(storeid, catalogid);
}

std::vector<UserInventoryItem> OrvaneIngameApiManager::UserInventoriesList() {
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = Url() + "/api/v1/users/me/inventories";
  std::string body = KeptSend(request, OrvaneApiClient::Reply::List).body;
  // The body is a bare JSON array while the record expects an object, so it is wrapped first: []
  // becomes {"List":[]}, which reads as an empty list.
  return FromJson<UserInventoriesItemList>("{\"List\":" + body + "}").List;
}

// Returns the first match, or null. The pointer leads into catalogData and must not be kept across
// a preload or Show_Catalog, which replace that data.
const CatalogItem* OrvaneIngameApiManager::ItemId(const std::string& item) const {
  for (const auto& entry : catalogData.items)
    if (entry.item_id == item) return &entry;
  return nullptr;
}

// Same lookup and same pointer lifetime as ItemId, but in the avatar catalog, which only the
// preload's third request fills.
const CatalogItem* OrvaneIngameApiManager::AvatsrId(const std::string& item) const {
  for (const auto& entry : AvatarsData.items)
    if (entry.item_id == item) return &entry;
  return nullptr;
}

// Matches on the entry's code, not on an item_id.
const UserInventoryItem* OrvaneIngameApiManager::InventoryItem(const std::string& item) const {
  for (const auto& entry : userInventoryList.List)
    if (entry.code == item) return &entry;
  return nullptr;
}

// An unknown id gives a default-constructed response, so the caller cannot tell it from an empty
// one by the return value alone.
DailyRewardResponse OrvaneIngameApiManager::DailyRewarsData(const std::string& id) const {
  for (const auto& reward : DailyRewards)
    if (reward.dailyRewardId == id) return reward.DailyRewardResponses;
  engine::log::Info("No daily reward data for {}", id);
  return {};
}

// Can be called before any preload, hence the client made on demand. Returns the raw body, which
// is either the bare ok or a JSON object; the callback overloads below interpret it.
std::string OrvaneIngameApiManager::InternalPurchase(const std::string& storelisting_id) {
  if (!httpClient) httpClient = OrvaneApiClient::MakeHttpClient(settings);
  UpdateIntilization();
  auto request =
      OrvaneApiClient::ToStringContent("POST", Url() + "/api/v1/stores/internal/purchases",
                                       "{\"store_listing_id\":" + QuoteJsonString(storelisting_id) + "}");
  return Send(request, OrvaneApiClient::Reply::TextOrObject).body;
}

std::string OrvaneIngameApiManager::CardUpgrade(const std::string& store_listing_id,
                                                const std::string& itemID) {
  if (!httpClient) httpClient = OrvaneApiClient::MakeHttpClient(settings);
  UpdateIntilization();
  auto request =
      OrvaneApiClient::ToStringContent("POST", Url() + "/api/v1/stores/internal/purchases/upgrades",
                                       "{\"store_listing_id\":" + QuoteJsonString(store_listing_id) +
                                           ",\"item_id\":" + QuoteJsonString(itemID) + "}");
  return Send(request, OrvaneApiClient::Reply::TextOrObject).body;
}

// Gives both reply forms one callback shape. A bare ok arrives as a default response plus the text
// ok; an object arrives parsed, with no text. Callbacks should look at the text first, because the
// default response carries no information.
void OrvaneIngameApiManager::HandlePurchaseReply(const std::string& reply, const PurchaseCallback& response,
                                                 CatalogItem* item, bool takeLevel) {
  engine::log::Debug("STR...{}", reply);
  if (reply == kBareOk) {
    if (response) response(InternalPurchaseResponse{}, std::string("ok"), item);
    return;
  }
  auto parsed = FromJson<InternalPurchaseResponse>(reply);
  // A refused upgrade says nothing about the card's level.
  if (takeLevel && item && parsed.status != kErrorStatus) item->level = parsed.item.level;
  if (response) response(parsed, std::nullopt, item);
}

void OrvaneIngameApiManager::InternalPurchase(const PurchaseCallback& response, CatalogItem* Item,
                                              const std::string& itemId) {
  // The id is used only when the caller has no item. If the avatar catalog lacks it too, nothing
  // is sent and the callback is not called.
  if (!Item) Item = const_cast<CatalogItem*>(AvatsrId(itemId));
  if (!Item) {
    engine::log::Warn("no catalog item {} to unlock", itemId);
    return;
  }
  HandlePurchaseReply(InternalPurchase(Item->item_id), response, Item, false);
}

void OrvaneIngameApiManager::InternalPurchase(const PurchaseCallback& response, CatalogItem* Item,
                                              const std::string& itemId,
                                              const std::string& store_listing_id) {
  // The request needs only the two ids, so it goes out even when no item is found; the callback
  // must then cope with a null item. With an item, a parsed level of 3 is written into it before
  // the callback runs.
  if (!Item) Item = const_cast<CatalogItem*>(AvatsrId(itemId));
  HandlePurchaseReply(CardUpgrade(store_listing_id, itemId), response, Item, true);
}

void OrvaneIngameApiManager::InternalPurchase(const PurchaseCallback& response, const std::string& itemId) {
  // The store catalog is searched before the avatars, so an id present in both resolves to the
  // store entry. Casting const away is allowed because the entries belong to this non-const
  // object.
  auto* item = const_cast<CatalogItem*>(ItemId(itemId));
  if (!item) item = const_cast<CatalogItem*>(AvatsrId(itemId));
  if (!item) {
    engine::log::Warn("no catalog item {} to buy", itemId);
    return;
  }
  HandlePurchaseReply(InternalPurchase(item->id), response, item, false);
}

void OrvaneIngameApiManager::InternalPurchaseShop(const ShopCallback& response, const std::string& itemId,
                                                  const std::string& itemName) {
  // Looks only in the store catalog, without falling back to avatars.
  const CatalogItem* item = ItemId(itemId);
  if (!item) {
    engine::log::Warn("no store item {} to buy", itemId);
    return;
  }
  std::string reply = InternalPurchase(item->item_id);
  engine::log::Debug("STR...{}", reply);
  if (reply == kBareOk) {
    if (response) response(InternalPurchaseResponseStruct{}, std::string("ok"), item);
    return;
  }
  auto parsed = FromJson<InternalPurchaseResponseStruct>(reply);
  if (response) response(parsed, std::nullopt, item);
  // For an object reply to "5000 Pitchfall Coins", coins_chest_attempted is tracked, and
  // coins_chest_success is logged only if the status is not an error.
  auto pack = CoinPacks().find(itemName);
  if (pack == CoinPacks().end()) return;
  Track(pack->second.attempted);
  // Only a purchase that went through counts as a success.
  if (parsed.status != kErrorStatus) LogAnalytics(pack->second.success);
}

WheelResponse OrvaneIngameApiManager::Wheel() {
  if (!httpClient) httpClient = OrvaneApiClient::MakeHttpClient(settings);
  UpdateIntilization();
  engine::net::HttpRequest request;
  request.method = "GET";
  request.url = Url() + "/api/v1/stores/wheel";
  return FromJson<WheelResponse>(Send(request, OrvaneApiClient::Reply::Object).body);
}

WheelSpinResponse OrvaneIngameApiManager::SpinWheel() {
  if (!httpClient) httpClient = OrvaneApiClient::MakeHttpClient(settings);
  UpdateIntilization();
  // The spin takes no parameters, so the body is an empty JSON object.
  auto request = OrvaneApiClient::ToStringContent("POST", Url() + "/api/v1/stores/wheel/spin", "{}");
  return FromJson<WheelSpinResponse>(Send(request, OrvaneApiClient::Reply::Object).body);
}

RedeemResponse OrvaneIngameApiManager::Redeem(const std::string& redeemCode) {
  if (!httpClient) httpClient = OrvaneApiClient::MakeHttpClient(settings);
  UpdateIntilization();
  // The response record doubles as the request. The code goes in by position, so reordering the
  // record's fields would change what is sent.
  auto request = OrvaneApiClient::ToStringContent("POST", Url() + "/api/v1/stores/internal/redeem",
                                                  ToJson(RedeemResponse{redeemCode, "", ""}));
  std::string reply = Send(request, OrvaneApiClient::Reply::Object).body;
  engine::log::Debug("REDEEM...{}", reply);
  return FromJson<RedeemResponse>(reply);
}

}  // namespace Orvane::Realtime

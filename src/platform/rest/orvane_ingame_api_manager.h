#pragma once
// The long-lived cache of what the hub shows from the platform's stores: after every sign-in it preloads the
// store catalog, the inventories, the avatar, card and upgrade catalogs and the daily reward, reporting a
// percentage, then answers lookups and makes the purchases paid with the game's own currencies. Every request
// blocks the main thread. One instance survives scene loads; a later copy destroys itself.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "engine/scene/listener.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "foundation/events/session_events.h"
#include "platform/multicast.h"
#include "platform/realtime/server_settings.h"
#include "platform/rest/orvane_api_client.h"
#include "platform/rest/records.h"

namespace Orvane::Realtime {

class OrvaneApiManager;
struct WheelResponse;
struct WheelSpinResponse;

class OrvaneIngameApiManager final : public engine::Component {
 public:
  struct DailyReward {
    std::string dailyRewardId;
    DailyRewardResponse DailyRewardResponses;
  };
  using PurchaseCallback =
      std::function<void(const InternalPurchaseResponse&, const std::optional<std::string>&, CatalogItem*)>;
  using ShopCallback = std::function<void(const InternalPurchaseResponseStruct&,
                                          const std::optional<std::string>&, const CatalogItem*)>;

  static engine::Ref<OrvaneIngameApiManager> Instance;
  static const std::string UserAgent;

  // Set in the scene.
  std::shared_ptr<const OrvaneServerSettings> settings;
  std::string StoreId, EquipId, AvatarsId, DailyrewardId;
  std::string UpgradesID = "upgradec";
  std::vector<DailyReward> DailyRewards;

  CatalogResponse catalogData;
  UserInventoriesItemList userInventoryList;
  CatalogResponse store, AvatarsData, UpgradeData, CardsData;
  std::shared_ptr<User> UserData;
  DailyRewardResponse DailyRewardResponses;
  // Called once at the end of each preload, and with the progress in percent.
  Multicast<> DataAvailable;
  Multicast<int> DataAvailableProgress;
  bool available = false;

  std::string Url() const;
  void UpdateIntilization();
  CatalogResponse GetCatalog(const std::string& StoreId, const std::string& CatalogId);
  void Show_Catalog(const std::string& storeid, const std::string& catalogid);
  std::vector<UserInventoryItem> UserInventoriesList();
  const CatalogItem* ItemId(const std::string& item) const;
  const CatalogItem* AvatsrId(const std::string& item) const;
  const UserInventoryItem* InventoryItem(const std::string& item) const;
  DailyRewardResponse DailyRewarsData(const std::string& id) const;

  RedeemResponse Redeem(const std::string& redeemCode);
  // The prize wheel: the platform draws the sector, takes the price and pays the prize.
  WheelResponse Wheel();
  WheelSpinResponse SpinWheel();
  std::string InternalPurchase(const std::string& storelisting_id);
  void InternalPurchase(const PurchaseCallback& response, const std::string& itemId);
  void InternalPurchase(const PurchaseCallback& response, CatalogItem* Item, const std::string& itemId);
  void InternalPurchase(const PurchaseCallback& response, CatalogItem* Item, const std::string& itemId,
                        const std::string& store_listing_id);
  std::string CardUpgrade(const std::string& store_listing_id, const std::string& itemID);
  void InternalPurchaseShop(const ShopCallback& response, const std::string& itemId,
                            const std::string& itemName);

  // Stops a preload that is still waiting and starts a new one.
  void RestartPreload();
  bool Preloading() const { return dataRoutine.Running(); }

  void HandleGoogleSignInSucceeded(const foundation::OnGoogleSignInSucceeded&) { RestartPreload(); }
  void HandleSceneReloaded(const foundation::OnSceneReloaded&) { RestartPreload(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine CatalogData();
  void Progress(int percent);
  void SubscribeToFacade();
  void HandlePurchaseReply(const std::string& reply, const PurchaseCallback& response, CatalogItem* item,
                           bool takeLevel);

  engine::net::HttpResponse Send(const engine::net::HttpRequest& request, OrvaneApiClient::Reply expected);
  // A read of the player's state, answered from what the clients keep.
  engine::net::HttpResponse KeptSend(const engine::net::HttpRequest& request,
                                     OrvaneApiClient::Reply expected);

  std::shared_ptr<engine::net::HttpClient> httpClient;
  OrvaneApiClient::TimeoutGate gate_;
  engine::RoutineHandle dataRoutine;
  engine::Ref<OrvaneApiManager> subscribedFacade_;
  // Only the current facade's sign-ins restart the preload.
  engine::Subscription facadeSubscription_;
};

}  // namespace Orvane::Realtime

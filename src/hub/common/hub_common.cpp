/*
 * Gives the hub's screens one way to find avatar sprites, raise analytics events and refresh
 * player data, where a missing service or an unreadable reply ends in a null, a skipped step or a
 * logged warning.
 */
#include "hub/common/hub_common.h"

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "engine/scene/runtime.h"
#include "foundation/events/game_events.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

engine::SpritePtr AvatarSprite(const engine::Node& anyNode, std::string_view avatar) {
  if (avatar.empty()) return nullptr;
  auto* assets = anyNode.GetRuntime().Service<engine::Assets>();
  if (!assets) return nullptr;
  // The free folder is tried first, so its picture wins if both folders have the name.
  for (std::string_view folder : {"ProfileIcons/", "Avatars/"})
    if (auto sprite = assets->LoadSprite(std::string(folder) + std::string(avatar))) return sprite;
  return nullptr;
}

void SendAnalytics(const std::string& eventName) {
  foundation::EventManager::Instance().TriggerEvent(foundation::SendFireBaseEventsEvent(eventName));
}

// Only JsonError is caught; whatever else the operation throws goes on to the caller.
bool TolerateUnreadableReply(std::string_view what, const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const engine::json::JsonError& e) {
    engine::log::Warn("{}: the platform's reply could not be read ({})", what, e.what());
    return false;
  }
}

void ReloadFromPlatform() {
  using Orvane::Realtime::OrvaneApiManager;
  // An unreadable inventory reply leaves the cached list as it was, and the balances are still
  // refreshed.
  if (auto cache = Orvane::Realtime::OrvaneIngameApiManager::Instance) {
    OrvaneApiManager::Guard("inventory", [&] {
      TolerateUnreadableReply("inventory",
                              [&] { cache->userInventoryList.List = cache->UserInventoriesList(); });
    });
  }
  if (auto facade = OrvaneApiManager::Instance)
    TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
}

}  // namespace hub

#pragma once
// Small helpers the hub's screens share: avatar pictures, analytics events and showing panels.
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace hub {

// The text every screen shows when a request got no answer.
inline constexpr std::string_view kNoInternet = "No Internet Connection";

// An avatar picture by its name: the free ones live under "ProfileIcons/", the store's under "Avatars/".
// nullptr for an empty or unknown name.
engine::SpritePtr AvatarSprite(const engine::Node& anyNode, std::string_view avatar);

// Asks the home menu to log a usage event with both analytics services.
void SendAnalytics(const std::string& eventName);

// The one name of each currency, whichever code the platform uses for it ("CHIP" or "coin", "GEMS" or
// "star"); any other code as it is.
std::string CurrencyName(std::string_view code);
// "250 Coins", "40 Stars".
std::string PriceText(int amount, std::string_view currencyCode);

// Runs a platform operation whose reply may be an error body that doesn't read as the record asked for
// (a request made before any sign-in, say): such a reply is logged and the operation counts as not done.
bool TolerateUnreadableReply(std::string_view what, const std::function<void()>& operation);

// After anything that changes what the player owns or holds: the cached inventory and the stored and shown
// balances come from the platform again.
void ReloadFromPlatform();

}  // namespace hub

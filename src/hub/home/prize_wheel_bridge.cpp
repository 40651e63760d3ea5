#include "hub/home/prize_wheel_bridge.h"

#include "foundation/wheel/fortune_wheel_manager.h"
#include "hub/common/hub_common.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"
#include "platform/rest/wheel_records.h"

namespace hub {

using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

namespace {

constexpr const char* kNoAnswer = "The wheel can't spin right now. Please try again.";

// The platform's own sentence for a refusal, or a fixed one when it sends none.
std::string Refusal(const std::string& message) { return message.empty() ? kNoAnswer : message; }

}  // namespace

void PlayWheelAtPlatform(foundation::FortuneWheelManager& wheel) {
  wheel.LoadOffer = [] {
    foundation::WheelOffer offer;
    offer.refusal = kNoAnswer;
    auto cache = OrvaneIngameApiManager::Instance;
    if (!cache) return offer;
    Orvane::Realtime::WheelResponse reply;
    bool answered = false;
    OrvaneApiManager::Guard("prize wheel", [&] {
      answered = TolerateUnreadableReply("prize wheel", [&] { reply = cache->Wheel(); });
    });
    if (!answered || reply.status == Orvane::Realtime::kErrorStatus || reply.sectors.empty()) {
      if (answered) offer.refusal = Refusal(reply.msg);
      return offer;
    }
    offer.open = true;
    offer.cost = reply.cost;
    offer.spinsLeft = reply.spins_left;
    for (const auto& sector : reply.sectors) offer.prizes.push_back(sector.coins);
    return offer;
  };
  wheel.AskSpin = [] {
    foundation::WheelSpinGrant grant;
    grant.refusal = kNoAnswer;
    auto cache = OrvaneIngameApiManager::Instance;
    if (!cache) return grant;
    Orvane::Realtime::WheelSpinResponse reply;
    bool answered = false;
    OrvaneApiManager::Guard("prize wheel spin", [&] {
      answered = TolerateUnreadableReply("prize wheel spin", [&] { reply = cache->SpinWheel(); });
    });
    if (!answered) return grant;
    if (reply.status != "ok") {
      grant.refusal = Refusal(reply.msg);
      return grant;
    }
    grant.granted = true;
    grant.sector = reply.sector;
    grant.prize = reply.prize;
    grant.spinsLeft = reply.spins_left;
    return grant;
  };
  wheel.AfterReward = [] {
    if (auto facade = OrvaneApiManager::Instance)
      TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
  };
}

}  // namespace hub

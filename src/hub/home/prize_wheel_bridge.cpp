/*
 * Gives the wheel three callbacks: one loads the offer, one asks for a spin and one refreshes the
 * balances after a reward. The first two start from a refusing result with a fixed sentence, and
 * open or grant it only once the cache has answered well, so every early return still has
 * something to show. They capture nothing and look the managers up on each call.
 */
#include "hub/home/prize_wheel_bridge.h"

#include <optional>
#include <string_view>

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

// The cache's reply to `request`, or nothing when there is no cache or no readable answer.
template <class Reply>
std::optional<Reply> Ask(std::string_view what, Reply (OrvaneIngameApiManager::*request)()) {
  auto cache = OrvaneIngameApiManager::Instance;
  if (!cache) return std::nullopt;
  Reply reply;
  // Stays false unless the inner call reports success, so a default-made reply never passes for an
  // answer.
  bool answered = false;
  OrvaneApiManager::Guard(
      what, [&] { answered = TolerateUnreadableReply(what, [&] { reply = ((*cache).*request)(); }); });
  if (!answered) return std::nullopt;
  return reply;
}

}  // namespace

void PlayWheelAtPlatform(foundation::FortuneWheelManager& wheel) {
  wheel.LoadOffer = [] {
    foundation::WheelOffer offer;
    offer.refusal = kNoAnswer;
    auto answer = Ask("prize wheel", &OrvaneIngameApiManager::Wheel);
    if (!answer) return offer;
    const auto& reply = *answer;
    // An offer with no sectors is refused even when its status is good, since there would be
    // nothing to land on.
    if (reply.status == Orvane::Realtime::kErrorStatus || reply.sectors.empty()) {
      offer.refusal = Refusal(reply.msg);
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
    auto answer = Ask("prize wheel spin", &OrvaneIngameApiManager::SpinWheel);
    if (!answer) return grant;
    const auto& reply = *answer;
    // Stricter than the offer's test: any status other than "ok" refuses the spin.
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

/*
 * Asks the platform to mint the upgraded card as a token and shows how that went. ClaimNft needs a
 * linked wallet, looks the card up by code in the stored inventory and passes the entry to
 * MintEventToServer, which sends the event. ShowResult then swaps the upgrade panel for one of
 * three outcomes: claimed, no wallet, or a reason.
 */
#include "hub/market/tezos_wallet_event.h"

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/common/refusals.h"
#include "hub/deck/card_face.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiManager;

void TezosWalletEvent::ShowResult(bool claimed, const std::string& refusal) {
  theme::SetShown(CardUpgradedPanel, false);
  theme::SetShown(NftClaimed, claimed);
  theme::SetShown(NftUnClaimed, !claimed && refusal.empty());
  if (NftNotSent) {
    NftNotSent->text = refusal;
    NftNotSent->node().SetActive(!refusal.empty());
  }
  theme::SetShown(ClaimedNftPanel, true);
}

void TezosWalletEvent::ClaimNft() {
  auto* facade = OrvaneApiManager::Instance.Get();
  if (!facade || !facade->Client || facade->Client->UserProp.tz_wallet.empty()) {
    ShowResult(false);
    return;
  }
  Orvane::Realtime::UserInventoriesItemList list;
  try {
    list = json::FromJson<Orvane::Realtime::UserInventoriesItemList>(Orvane::SessionPreferences::CardsList());
  } catch (const std::exception& e) {
    log::Warn("no stored inventory to claim from: {}", e.what());
    return;
  }
  std::string code = upgradedCard ? upgradedCard->Item.code : std::string();
  for (const auto& entry : list.List) {
    // Entries that already carry a token hash are passed over, so of two copies with the same code
    // the first one without a hash is claimed.
    if (entry.properties.tz_hash) continue;
    if (entry.code != code) continue;
    MintEventToServer(entry);
    return;
  }
}

void TezosWalletEvent::MintEventToServer(const Orvane::Realtime::UserInventoryItem& card) {
  auto* facade = OrvaneApiManager::Instance.Get();
  std::string reply;
  // The chain stops at the first missing part, and reply is read below only when sent is true.
  bool sent = facade && facade->Client && OrvaneApiManager::Guard("claim a token", [&] {
                reply =
                    facade->Client->SendUserEvent("mint_nft", Orvane::Realtime::MintNFTEventParams{card.id});
              });
  // A claim that could not be sent, or that was refused, is not claimed; the player has a wallet, so the
  // reason is not the missing one.
  std::string refusal =
      sent ? RefusalInReply(reply, "The token could not be claimed") : std::string(kNoInternet);
  ShowResult(refusal.empty(), refusal);
}

}  // namespace hub

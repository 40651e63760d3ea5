#include "hub/market/tezos_wallet_event.h"

#include "engine/core/log.h"
#include "engine/json/codec.h"
#include "foundation/preferences/session_preferences.h"
#include "hub/deck/card_face.h"
#include "platform/rest/orvane_api_manager.h"

namespace hub {

using namespace engine;
using Orvane::Realtime::OrvaneApiManager;

void TezosWalletEvent::ShowResult(bool claimed) {
  if (CardUpgradedPanel) CardUpgradedPanel->SetActive(false);
  if (NftClaimed) NftClaimed->SetActive(claimed);
  if (NftUnClaimed) NftUnClaimed->SetActive(!claimed);
  if (ClaimedNftPanel) ClaimedNftPanel->SetActive(true);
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
  std::string code = upgradedCard ? upgradedCard->Code : std::string();
  for (const auto& entry : list.List) {
    if (entry.properties.tz_hash) continue;
    if (entry.code != code) continue;
    MintEventToServer(entry);
    return;
  }
}

void TezosWalletEvent::MintEventToServer(const Orvane::Realtime::UserInventoryItem& card) {
  auto* facade = OrvaneApiManager::Instance.Get();
  bool sent = facade && facade->Client && OrvaneApiManager::Guard("claim a token", [&] {
                facade->Client->SendUserEvent("mint_nft", Orvane::Realtime::MintNFTEventParams{card.id});
              });
  // A claim that could not be sent is not claimed.
  ShowResult(sent);
}

}  // namespace hub

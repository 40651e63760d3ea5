#pragma once
// The claim button of the card-upgraded panel: with a linked wallet, asks the platform to mint the upgraded
// card as a token ("mint_nft"); without one, shows the not-claimed result. A claim that could not be sent
// or that the platform refused says why.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "hub/deck/card_face.h"
#include "platform/rest/records.h"

namespace hub {

class TezosWalletEvent final : public engine::Component {
 public:
  engine::Ref<CardFace> upgradedCard;
  engine::Ref<engine::Node> CardUpgradedPanel, ClaimedNftPanel, NftClaimed, NftUnClaimed;
  engine::Ref<engine::ui::Text> NftNotSent;

  void ClaimNft();
  void MintEventToServer(const Orvane::Realtime::UserInventoryItem& card);

 private:
  // An empty refusal with `claimed` false is the no-wallet result.
  void ShowResult(bool claimed, const std::string& refusal = {});
};

}  // namespace hub

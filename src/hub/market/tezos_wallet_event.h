#pragma once
// The claim button of the card-upgraded panel: with a linked wallet, asks the platform to mint the upgraded
// card as a token ("mint_nft"); without one, shows the not-claimed result.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/rest/records.h"

namespace hub {

class CardFace;

class TezosWalletEvent final : public engine::Component {
 public:
  engine::Ref<CardFace> upgradedCard;
  engine::Ref<engine::Node> CardUpgradedPanel, ClaimedNftPanel, NftClaimed, NftUnClaimed;

  void ClaimNft();
  void MintEventToServer(const Orvane::Realtime::UserInventoryItem& card);

 private:
  void ShowResult(bool claimed);
};

}  // namespace hub

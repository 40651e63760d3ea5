#pragma once
// The player's completed token-card purchases and sales, each with the card it was for. The list and each
// card record are fetched off the main thread, one after the other.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/rest/records.h"

namespace hub {

class CardFace;

// One trade of the history: a heading line that opens the details below it.
class DateObject final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> DateText, DescriptionText, priceText, SellerName, Sellerheader, TransactionID;
  engine::Ref<engine::ui::Image> downArrowImage, TopTitleBG;
  std::string blueSprite = "UI/Panel", WhiteSprite = "UI/PanelDark";
  std::string downArrow = "UI/Icons/ChevronDown", OpenArrow = "UI/Icons/ChevronDown";
  engine::Ref<engine::Node> InfoPanel;
  engine::Ref<CardFace> displayCard;
  engine::Color openColor{1, 1, 1, 1}, closeColor{0.62f, 0.69f, 0.84f, 1};

  void Initialize(const Tessaro::Pitchfall::HistoryRows& dateRow,
                  const Tessaro::Pitchfall::MarketCardData& cardData, bool isBought);
  void ToggleInfoPanel();

 private:
  void SetUI();
};

class NFTTransactionHistoryManager final : public engine::Component {
 public:
  static constexpr const char* completedString = "purchased";

  engine::Ref<engine::Node> content;
  std::function<DateObject&(engine::Node& parent)> dateObject;
  engine::Ref<engine::Node> fetchingPopup, NoTransactionsPopup;
  bool taskAlreadyRunning = false;

  void Init();

 protected:
  void OnDisable() override;

 private:
  engine::Routine Load();
  engine::RoutineHandle load_;
};

}  // namespace hub

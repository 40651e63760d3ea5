/*
 * Fills a card view from a deck tile, a played call or a plain card, and keeps its selected mark
 * in step with the deck panel. The Setup overloads write the title and level first and then choose
 * the pictures from them. A tap asks the panel to take or release the card, and the mark changes
 * only when the panel agrees to take it or has been told to release it.
 */
#include "match/deck/card_item_script.h"

#include "foundation/theme/kit.h"
#include "foundation/utils/utils.h"
#include "match/cards/extension_methods.h"
#include "match/cards/resource_provide.h"
#include "match/deck/card_selection_panel_script.h"
#include "match/diagnostics.h"

namespace Tessaro::Pitchfall {

using foundation::Utils;

// Takes the picture's name from the title on show, not from Item, so Title and LevelName must be
// set before the call.
void CardItemScript::ApplyLook(bool bowling) {
  std::string title = theme::TextOf(Title);
  std::string plain = Utils::ToTitleCaseNoSpace(title);
  if (plain == "Slow") {
    theme::SetText(Title, "Slower Ball");
    // The name is worked out again so that the icon follows the new title.
    plain = Utils::ToTitleCaseNoSpace("Slower Ball");
  }
  ResourceProvide::AddSpriteSheet("UI_Gameplay", ResourceProvide::defaultPath);
  if (m_shotTypeImage) {
    ExtensionMethods::SetSprite(*m_shotTypeImage, "UI_Gameplay",
                                bowling ? "Scoreboard-SPR_BallIcon" : "Scoreboard-SPR_BatIcon");
  }
  // A "Flight" card borrows the "Pace" icon; the other cards use their own name.
  if (m_icon)
    ExtensionMethods::SetSpriteWithLevel(*m_icon, LevelName, plain == "Flight" ? "Pace" : plain, "TP_Atlas/");
  if (m_cardBGImage)
    if (auto sprite = ResourceProvide::GetCardTypeBG(LevelName)) m_cardBGImage->sprite = sprite;
  if (m_cardTypeImage)
    if (auto sprite = ResourceProvide::GetCardTypeTop(LevelName)) m_cardTypeImage->sprite = sprite;
}

void CardItemScript::Setup(CardSelectionPanelScript& script, const CardItem& item, bool selected) {
  Script = script;
  ShowCard(item);
  Selected = selected;
  RefreshHeader();
}

void CardItemScript::Setup(const CallData& call) {
  // A call without a name keeps the title already shown, and ApplyLook then picks the icon by that
  // title.
  if (!call.name.empty()) theme::SetText(Title, Utils::ToTitleCase(call.name));
  LevelName = ResourceProvide::GetCardFromLevel(call.level);
  bool bowling = call.IsBowlingCard();
  theme::SetText(Type, bowling ? "Bowling" : "Batting");
  ApplyLook(bowling);
  RefreshHeader();
}

void CardItemScript::Setup(const CardItem& item) {
  CardItem card = item;
  theme::SetText(Code, card.code);
  try {
    // If this lookup throws, the type lookup is skipped too and the card keeps its given type.
    if (card.name.empty()) card.name = ResourceProvide::GetCardNameFromCode(card.code);
    if (!card.code.empty()) card.type = ResourceProvide::GetCardTypeFromCode(card.code);
  } catch (const std::exception&) {
    // Without a stored catalogue the card shows what it was given.
  }
  ShowCard(card);
}

void CardItemScript::ShowCard(const CardItem& card) {
  Item = card;
  theme::SetText(Title, card.name);
  LevelName = ResourceProvide::GetCardFromLevel(card.level);
  // CardItem.type counts bowling as 0, while CardType counts it as 1, so the value is translated
  // and never cast.
  bool bowling = card.type == 0;
  theme::SetText(Type, bowling ? "Bowling" : "Batting");
  type = bowling ? CardType::BOWLING : CardType::BATTING;
  ApplyLook(bowling);
}

void CardItemScript::SelectCard() {
  if (!Script) {
    Diagnose("card_item_script", "select_card", "card_selection_panel_script_null");
    return;
  }
  if (Item.name.empty()) {
    Diagnose("card_item_script", "select_card", "card_item_null");
    return;
  }
  if (Selected) {
    Selected = false;
    Script->UnSelectCard(Item);
    RefreshHeader();
  } else if (Script->SelectCard(Item)) {
    Selected = true;
    RefreshHeader();
  }
}

void CardItemScript::AutoSelectCard() {
  if (Selected) {
    SelectCard();
    return;
  }
  // The panel has counted this card already, so the sixth card of a group arrives here with a
  // count of 6 and still passes.
  if (Script && ((type != CardType::BATTING && Script->bowlingSelectCount <= 6) ||
                 (type != CardType::BOWLING && Script->battingSelectcount <= 6)))
    Selected = true;
  RefreshHeader();
}

void CardItemScript::RefreshHeader() {
  theme::Show(Header);
  theme::SetShown(SelectedIcon, Selected);
  theme::SetShown(SelectedText, Selected);
  theme::SetShown(UnselectedText, !Selected);
}

}  // namespace Tessaro::Pitchfall

#pragma once
// The lobby's board themes as the store sells them: Board is free, Paper and HandMade are the store's
// items "TTT2" and "TTT3". A theme the player owns (or a free one) is chosen with a tap; one not owned
// shows its lock and its price, and a tap opens its unlock. What the player owns is the platform's
// inventory, read again after an unlock.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}
namespace hub {
class UnlockTheme;
}
namespace Orvane::UI {
class ThemeItemScript;
}

namespace TicTacToe {

class ThemeShelf final : public engine::Component {
 public:
  struct Theme {
    engine::Ref<Orvane::UI::ThemeItemScript> item;
    std::string itemCode;  // empty for a free theme
    engine::Ref<engine::Node> lock;
    engine::Ref<engine::ui::Text> price;
    std::string name;  // as the hint names it
  };
  std::vector<Theme> themes;
  engine::Ref<hub::UnlockTheme> unlockPopup;
  // Names the themes still locked, and is hidden once every theme is the player's.
  engine::Ref<engine::ui::Text> hint;

  bool Owned(size_t index) const;
  // Chooses the theme, or opens its unlock while the player doesn't own it.
  void Press(size_t index);
  void ShowLocks();

 protected:
  void OnEnable() override { ShowLocks(); }

 private:
  void Granted();
};

// The item code of a board theme by its lobby code ("" for the free board).
std::string ThemeItemCode(const std::string& themeCode);

// "Unlock Paper and HandMade in the store or right here" for the themes named; empty for none.
std::string LockedThemesHint(const std::vector<std::string>& locked);

}  // namespace TicTacToe

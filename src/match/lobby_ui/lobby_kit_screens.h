#pragma once
// The parts of a lobby screen that every game builds alike: form pages with their way out, the waiting
// spinner, the matchmaking player card's frame and searching state, the countdown ring, the invite panel and
// the disconnect banner. A game fills in its own words and what it shows on a player card.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace Orvane::UI {

class UIPanelManager;
class MatchMakingPlayerScript;
class RadialTimerScript;
class InviteMatchMakingPanelScript;

namespace screen {

struct FormPageParts {
  engine::Node& page;
  engine::Node& form;
};

// A full page over the quiet stadium with a centred, titled form; the page is what the kit shows and hides.
FormPageParts FormPage(engine::Node& root, std::string name, std::string_view title);

// The way out on a lobby page: it leaves through the matchmaking screen, which takes the game's exit.
void LeaveLink(engine::Node& form, UIPanelManager& lobby, std::string name,
               std::string_view label = "Back to the hub");

// A picture turning for ever, for the lobby's waits.
engine::Node& Spinner(engine::Node& parent, engine::Vec2 position, std::string_view sprite);

// One statistic of a player card: a small label over its value.
void Stat(engine::Node& card, std::string_view label, engine::Ref<engine::ui::Text>& value,
          engine::Vec2 position);

struct PlayerCardLook {
  engine::Vec2 position;
  engine::Vec2 size;
  float nameY = 0;  // the name's centre, from the card's centre; the status line sits below it
};

// A matchmaking player card: avatar, name and status, then whatever `body` adds (statistics, form, best
// cards), and over it all the searching state, shown on the opponent's card until a player arrives: a reel
// of faces rolling past while the server looks for one.
MatchMakingPlayerScript& PlayerCard(engine::Node& parent, std::string name, bool opponent,
                                    const PlayerCardLook& look,
                                    const std::function<void(engine::Node&, MatchMakingPlayerScript&)>& body);

// The countdown ring with its seconds in the middle.
RadialTimerScript& CountdownRing(engine::Node& parent, engine::Vec2 position, float size);

// The invite page: a room code to join, or a new room. `extra` adds lines under the missing-code mark.
InviteMatchMakingPanelScript& InvitePanel(engine::Node& root, UIPanelManager& lobby, std::string_view title,
                                          std::string leaveName,
                                          const std::function<void(engine::Node& form)>& extra = {});

// The banner at the top while the socket is closed.
void ConnectionBanner(engine::Node& root, UIPanelManager& lobby, std::string_view text);

}  // namespace screen
}  // namespace Orvane::UI

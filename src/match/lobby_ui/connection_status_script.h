#pragma once
// The not-connected marks: shown exactly while the socket is closed.
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Orvane::UI {

class ConnectionStatusScript : public engine::Component {
 public:
  engine::Ref<engine::Node> NotConnectedImage;
  engine::Ref<engine::Node> NotText;

  void SetState(bool isConnected) {
    for (auto* mark : {&NotConnectedImage, &NotText})
      if (*mark && (*mark)->ActiveSelf() == isConnected) (*mark)->SetActive(!isConnected);
  }
};

}  // namespace Orvane::UI

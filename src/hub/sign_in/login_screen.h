#pragma once
// The e-mail login panel's nodes. Its behaviour is the auth manager's; this only builds and wires the layout.
namespace engine {
class Node;
}

namespace hub {

struct LoginScreen {
  engine::Node* panel = nullptr;
};

LoginScreen BuildLoginScreen(engine::Node& parent);

}  // namespace hub

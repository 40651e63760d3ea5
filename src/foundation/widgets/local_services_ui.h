#pragma once
// The screens of the local stand-ins for outside services: sharing says where the text went, the local
// Google sign-in picks one of its test accounts, and the local wallet pairing shows the pairing QR code
// with the test wallets that can answer it. Each says on screen that nothing leaves the machine.
#include <string_view>

namespace engine {
class Node;
class Runtime;
}  // namespace engine
namespace services {
class LocalGoogleSignIn;
class LocalWalletPairing;
struct WalletAppMetadata;
}  // namespace services

namespace foundation {

// Shares through the installed share sheet and shows its answer as a toast; false when nothing was shared.
bool ShareText(engine::Node& anyNode, std::string_view subject, std::string_view text);

// From now on, signing in with `signIn` shows the account picker over every scene.
void InstallTestAccountPicker(services::LocalGoogleSignIn& signIn, engine::Runtime& runtime);

// Starts a pairing and shows its QR code and the test wallets in a popup under `parent`; picking a wallet
// approves the pairing and closes the popup.
engine::Node& ShowLocalWalletPairing(engine::Node& parent, services::LocalWalletPairing& pairing,
                                     const services::WalletAppMetadata& metadata);

}  // namespace foundation

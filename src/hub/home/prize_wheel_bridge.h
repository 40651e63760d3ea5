#pragma once
// The prize wheel played at the platform: the wheel's price, sectors and spins left come from the platform
// each time it shows, the platform draws and pays every spin, and the balances are fetched again once the
// prize is shown, so every screen shows the platform's coins.
namespace foundation {
class FortuneWheelManager;
}

namespace hub {

void PlayWheelAtPlatform(foundation::FortuneWheelManager& wheel);

}  // namespace hub

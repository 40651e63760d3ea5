/*
 * Opens the on-screen panels of the local sign-in, wallet pairing and sharing services in a small
 * scene and works them by taps. The fixture supplies a scene with one node, Hub, for panels to
 * hang on. Tests run a frame after opening or closing a panel before they look at the tree, and
 * they read the outcome from the service or its callback.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "foundation/foundation_fixture.h"
#include "foundation/widgets/local_services_ui.h"
#include "services/google_sign_in.h"
#include "services/qr_code_view.h"
#include "services/share_sheet.h"
#include "services/wallet_pairing.h"

namespace foundation {
namespace {

struct LocalServiceScreens : pf::test::FoundationFixture {
  LocalServiceScreens() {
    BuildScene([](engine::Scene& s) { s.Root().AddChild("Hub"); });
  }
  bool Shows(std::string_view text) {
    // Searches the persistent scene rather than the one built above, and only a match of the whole
    // string counts.
    for (auto* t : runtime.Scenes().Persistent().Root().GetAllInChildren<engine::ui::Text>())
      if (t->text == text) return true;
    return false;
  }
};

TEST_F(LocalServiceScreens, ThePickerNamesTheTestAccountsAndAnswersOnce) {
  services::LocalIdentityService identity("key");
  services::LocalGoogleSignIn signIn(identity, "web-client");
  InstallTestAccountPicker(signIn, runtime);
  // A counter rather than a flag, so that a second answer to one request would show.
  int answers = 0;
  services::GoogleSignInResult result;
  signIn.SignIn([&](const services::GoogleSignInResult& r) {
    ++answers;
    result = r;
  });
  Frames(1);
  EXPECT_TRUE(Shows(services::LocalGoogleSignIn::kLocalNotice));
  EXPECT_TRUE(Shows("asha.local@example.test"));
  ASSERT_TRUE(Tap("Account3"));
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(result.account.displayName, "Chen (test)");
  Frames(1);
  EXPECT_EQ(Find("AccountPicker"), nullptr);

  signIn.SignIn([&](const services::GoogleSignInResult& r) {
    ++answers;
    result = r;
  });
  Frames(1);
  ASSERT_TRUE(Tap("Close"));
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(result.canceled);
}

TEST_F(LocalServiceScreens, WalletPairingShowsItsCodeAndATestWalletAnswers) {
  services::LocalWalletPairing pairing;
  ShowLocalWalletPairing(Get("Hub"), pairing, {"Pitchfall", "", ""});
  Frames(1);
  auto& code = Get<services::QrCodeView>("PairingCode");
  EXPECT_TRUE(code.text.starts_with("tezos://?type=tzip10&data="));
  // 21 modules is the side of the smallest QR version, so a larger count means the text needed
  // more room.
  EXPECT_GT(code.ModuleCount(), 21);
  ASSERT_TRUE(Tap("Wallet1"));
  ASSERT_TRUE(pairing.ActiveAccount());
  EXPECT_EQ(pairing.ActiveAccount()->walletName, "Test wallet: Asha");
  Frames(1);
  EXPECT_EQ(Find("WalletPairing"), nullptr);
}

TEST_F(LocalServiceScreens, SharingCopiesAndSaysSo) {
  EXPECT_FALSE(ShareText(Get("Hub"), "Orvane Games", "ann#1"));  // no share sheet installed
  services::LocalShareSheet sheet([this] { return &system; });
  services::ShareSheet::Install(&sheet);
  EXPECT_TRUE(ShareText(Get("Hub"), "Orvane Games", "ann#1234"));
  // The sheet is a local, so it is uninstalled before it goes out of scope and before another test
  // runs.
  services::ShareSheet::Install(nullptr);
  Frames(1);
  EXPECT_EQ(system.clipboard, "ann#1234");
  EXPECT_TRUE(Shows(services::LocalShareSheet::kCopied));
}

}  // namespace
}  // namespace foundation

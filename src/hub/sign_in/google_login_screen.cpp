/*
 * Builds the Google sign-in page, puts a GoogleLoginManager on it and connects the buttons to that
 * manager, which is returned to the caller.
 */
#include "foundation/theme/kit.h"
#include "foundation/theme/theme.h"
#include "hub/common/hub_common.h"
#include "hub/screens.h"
#include "hub/sign_in/google_login_manager.h"

namespace hub {

using namespace engine;

GoogleLoginManager& BuildGoogleLoginScreen(Node& parent) {
  Node& page = theme::Page(parent, "GoogleLoginPanel");
  auto& screen = page.Add<GoogleLoginManager>();
  screen.LandinPanel = Ref<Node>(page);
  // Header fills this pointer in, so the click handler can be attached only after that call.
  ui::Button* back = nullptr;
  theme::Header(page, "GOOGLE", &back, "CloseGoogleLogin");
  // The handler runs long after this function has returned, so it captures a Ref by value and not
  // the local variable by reference.
  Ref<Node> pageRef(page);
  back->OnClick(screen, [pageRef] { theme::SetShown(pageRef, false); });

  Node& form = theme::Form(page, "Google sign-in", "GoogleOptions");
  theme::PrimaryButton(form, "OnSignIn", "Sign in").OnClick(screen, &GoogleLoginManager::OnSignIn);
  theme::SecondaryButton(form, "OnSignInSilently", "Sign in silently")
      .OnClick(screen, &GoogleLoginManager::OnSignInSilently);
  theme::SecondaryButton(form, "OnGamesSignIn", "Games sign-in")
      .OnClick(screen, &GoogleLoginManager::OnGamesSignIn);
  Node& row = theme::Row(form, "SignOutRow");
  theme::SecondaryButton(row, "OnSignOut", "Sign out").OnClick(screen, &GoogleLoginManager::OnSignOut);
  theme::DangerButton(row, "OnDisconnect", "Disconnect").OnClick(screen, &GoogleLoginManager::OnDisconnect);
  auto& status = theme::MutedLabel(form, "statusText", "");
  status.alignment = ui::TextAnchor::UpperLeft;
  // Comes to 284. The 5 equals kStatusLines, the number of lines AddStatusText keeps, so the two
  // should change together.
  status.node().Add<ui::LayoutElement>().preferredHeight = 5 * 52 + 24;
  screen.statusText = Ref<ui::Text>(status);
  // The page starts hidden, and its manager's LandinPanel is this same page, so a completed
  // sign-in hides the whole screen.
  page.SetActive(false);
  return screen;
}

}  // namespace hub

// The start of the hub: the session check, the login panel, the sign-up form and the avatar picker that
// follows a first sign-up, over the fake platform.
#include <gtest/gtest.h>

#include "engine/render/headless_renderer.h"
#include "hub/avatar/avatar_manager_script.h"
#include "hub/home/menu_manager_script.h"
#include "hub/popups/unlock_theme.h"
#include "hub/sign_in/auth_manager_script.h"
#include "hub/sign_in/signup_manager_script.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "hub/support/hub_fixture.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace pf::test {
namespace {

using Orvane::SessionPreferences;

using SignInTest = HubFixture;

// Follows a new player along the whole road, so each step relies on the state left by the one
// before: registration, automatic sign-in, preload, avatar picker, menu.
TEST_F(SignInTest, FirstLaunchSignsUpPicksAnAvatarAndReachesTheMenu) {
  Launch();
  EXPECT_TRUE(Shows("AuthPanel"));
  EXPECT_FALSE(Shows("IntialPanel")) << "no first visit recorded: no overlay";
  EXPECT_FALSE(Shows("MenuPanel"));

  ASSERT_TRUE(Tap("OpenSignUp"));
  ASSERT_TRUE(Shows("SignUpPanel"));
  ASSERT_TRUE(TypeInto("Name", "Asha Rao"));
  ASSERT_TRUE(TypeInto("Email", "asha@example.com"));
  ASSERT_TRUE(TypeInto("SignUpPassword", "cover-drive"));
  ASSERT_TRUE(TypeInto("PasswordConfirmation", "cover-drive"));
  ASSERT_TRUE(Tap("Register"));

  // Signed in at once with the same e-mail and password; both tokens are stored.
  EXPECT_FALSE(Shows("SignUpPanel"));
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_FALSE(SessionPreferences::AccessToken().empty());
  // The fake platform numbers its players in order of creation and builds the refresh token from
  // that id.
  EXPECT_EQ(SessionPreferences::RefreshToken(), "refresh-player1");
  EXPECT_TRUE(Shows("IntialPanel")) << "the overlay covers the data preload";
  // A user without avatar gets the picker, not the menu.
  EXPECT_TRUE(Shows("AvatarPanel"));

  // Lets the preload finish, which is what takes the overlay down.
  Settle();
  EXPECT_FALSE(Shows("IntialPanel"));
  // The picker gives an avatar-less user the default picture; the menu is ready beneath it.
  auto* account = platform.FindByEmail("asha@example.com");
  EXPECT_EQ(account->avatar, "Profile1_SQ");
  EXPECT_TRUE(Shows("MenuPanel"));
  ASSERT_TRUE(Shows("AvatarPanel"));

  // Free avatars, then the catalog's (locked until owned).
  auto cells = Get("Avatars").GetAllInChildren<hub::AvatarItemScript>();
  // Index 12 lies in the catalog's part of the list, which is why the lock is checked there.
  ASSERT_EQ(cells.size(), 14u);
  EXPECT_TRUE(cells[0]->Selected->ActiveSelf());
  EXPECT_TRUE(cells[12]->isLocked);
  EXPECT_TRUE(cells[12]->LockPanel->ActiveSelf());

  // The list starts with Profile1_SQ, so index 4 is Profile5_SQ. The choice is saved on the
  // platform by the click itself, before Done is tapped.
  cells[4]->HandleClick();
  Frames(2);
  EXPECT_EQ(account->avatar, "Profile5_SQ");
  EXPECT_TRUE(cells[4]->Selected->ActiveSelf());
  // The mark moves with the choice; two marked cells would leave the player guessing.
  EXPECT_FALSE(cells[0]->Selected->ActiveSelf());
  ASSERT_TRUE(Tap("Done"));
  EXPECT_FALSE(Shows("AvatarPanel"));

  EXPECT_EQ(TextOf("UserNameTxt"), "Asha Rao");
  EXPECT_EQ(TextOf("HandleText"), "player1");
  EXPECT_EQ(Get("Coins").FindDeep("Value")->Get<engine::ui::Text>()->text, "1000");
  EXPECT_EQ(Get("Stars").FindDeep("Value")->Get<engine::ui::Text>()->text, "50");
  EXPECT_EQ(TextOf("rankText"), "Gully");
  EXPECT_EQ(TextOf("levelText"), "Level: 1");
  // Only the colour tag is looked for, so the test does not depend on which hint is showing.
  EXPECT_NE(TextOf("hintText").find("<color=#F9DF74>"), std::string::npos);
}

TEST_F(SignInTest, ValidSessionGoesStraightToTheMenu) {
  auto& account = platform.AddAccount("ben@example.com", "secret1", "Ben Stokes", "Profile3_SQ");
  // Set before the launch, so the values the menu shows must come from the platform's user.
  account.tier = "dist";
  account.level = 3;
  StoreSession(account);
  Launch();
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_TRUE(Shows("MenuPanel"));
  // The menu is already open beneath the overlay, which stays until the preload is done.
  EXPECT_TRUE(Shows("IntialPanel"));
  Settle();
  EXPECT_FALSE(Shows("IntialPanel"));
  EXPECT_EQ(TextOf("UserNameTxt"), "Ben Stokes");
  EXPECT_EQ(TextOf("rankText"), "District");
  EXPECT_EQ(Get<engine::ui::Image>("rankingImage").sprite->path, "Home Assets/Rank assets New/Rank_State");
  EXPECT_EQ(TextOf("levelText"), "Level: 3");
}

TEST_F(SignInTest, ExpiredSessionIsRenewedAndTheHubReloaded) {
  auto& account = platform.AddAccount("cai@example.com", "secret1", "Cai Liang", "Profile2_SQ");
  // A negative lifetime stores a token that ran out a minute ago.
  StoreSession(account, -60);
  std::string expired = SessionPreferences::AccessToken();
  Launch();
  Frames(3);
  EXPECT_NE(SessionPreferences::AccessToken(), expired);
  auto loaded = runtime.Scenes().LoadedScenes();
  // One loaded scene shows that the hub was replaced and not loaded a second time beside the old
  // one.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->Name(), "StartScene_Portrait_Main");
  Settle();
  EXPECT_TRUE(Shows("MenuPanel"));
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_EQ(TextOf("UserNameTxt"), "Cai Liang");
  // Nothing but the renewal itself asked the platform with the lapsed token.
  for (const auto& request : platform.http->Requests()) {
    // The renewal is the one request allowed to carry the old token, so it is left out of the
    // check.
    if (request.url.find("/auth/token/") != std::string::npos) continue;
    const std::string* auth = engine::net::FindHeader(request.headers, "Authorization");
    EXPECT_FALSE(auth && *auth == "Bearer " + expired) << request.method << " " << request.url;
  }
}

// Every way a stored session can fail ends on the login panel; only a refused token is forgotten.
struct FailedSession {
  // The name becomes part of the test's name, so it may hold only letters and digits.
  const char* name;
  // Lifetime of the stored access token: negative for one that has already expired.
  int seconds;
  // Whether a refresh token is stored, then what the platform does: refuse access tokens, refuse
  // renewals, or not answer at all.
  bool keepRefresh, refuseTokens, refuseRefresh, down;
  // The expected outcome: whether the stored access token is still there afterwards.
  bool accessKept;
};

class FailedSessionTest : public HubFixture, public ::testing::WithParamInterface<FailedSession> {};

// The session is stored while the platform still works, and the failures are switched on just
// before the launch, so they hit the session check alone.
TEST_P(FailedSessionTest, EndsOnTheLoginPanel) {
  const FailedSession& c = GetParam();
  auto& account = platform.AddAccount("dee@example.com", "secret1", "Dee", "Profile2_SQ");
  StoreSession(account, c.seconds);
  if (!c.keepRefresh) SessionPreferences::SetRefreshToken("");
  // Remembered before the launch, to tell a token that was kept from one that was cleared or
  // renewed.
  std::string stored = SessionPreferences::AccessToken();
  platform.refuseTokens = c.refuseTokens;
  platform.refuseRefresh = c.refuseRefresh;
  platform.down = c.down;
  Launch();
  Frames(3);
  EXPECT_TRUE(Shows("AuthPanel"));
  EXPECT_FALSE(Shows("MenuPanel"));
  // Compares two truths, so a row fails both when a token that should stay is lost and when a
  // refused one survives.
  EXPECT_EQ(SessionPreferences::AccessToken() == stored, c.accessKept);
  // When the server is down nothing has been refused, so the refresh token has to survive for a
  // later attempt.
  if (c.down) {
    EXPECT_TRUE(Shows("ErrorText"));
    EXPECT_EQ(TextOf("ErrorText"), "No Internet Connection");
    EXPECT_EQ(SessionPreferences::RefreshToken(), platform.RefreshTokenFor(account));
  }
}

// TokenRefused is the one row that expects the token to be gone: it has an hour left, but the
// platform rejects it. A refused renewal does not clear the access token.
INSTANTIATE_TEST_SUITE_P(
    Roads, FailedSessionTest,
    ::testing::Values(FailedSession{"ExpiredWithoutRefreshToken", -60, false, false, false, false, true},
                      FailedSession{"RenewalRefused", -60, true, false, true, false, true},
                      FailedSession{"TokenRefused", 3600, true, true, false, false, false},
                      FailedSession{"ServerDown", 3600, true, false, false, true, true},
                      FailedSession{"ExpiredAndServerDown", -60, true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInTest, WrongPasswordSaysSoInWordsAndKeepsTheInputs) {
  platform.AddAccount("eve@example.com", "right-one", "Eve Adams", "Profile4_SQ");
  Launch();
  SignIn("eve@example.com", "wrong-one");
  EXPECT_TRUE(Shows("AuthPanel"));
  EXPECT_TRUE(Shows("ErrorText"));
  EXPECT_EQ(TextOf("ErrorText"), "Wrong e-mail or password");
  // A failed sign-in leaves both inputs as typed, so the player can correct them instead of
  // starting over.
  EXPECT_EQ(Get<engine::ui::InputField>("Username").Value(), "eve@example.com");
  EXPECT_EQ(Get<engine::ui::InputField>("Password").Value(), "wrong-one");
  EXPECT_TRUE(SessionPreferences::AccessToken().empty());

  // The right password clears the form and signs in.
  Get<engine::ui::InputField>("Username").SetValue("");
  Get<engine::ui::InputField>("Password").SetValue("");
  SignIn("eve@example.com", "right-one");
  EXPECT_FALSE(Shows("AuthPanel"));
  EXPECT_TRUE(Shows("MenuPanel"));
  // The form is emptied after success, so the address does not wait there for the next person on
  // the panel.
  EXPECT_EQ(Get<engine::ui::InputField>("Username").Value(), "");
  EXPECT_FALSE(Shows("ErrorText"));
}

TEST_F(SignInTest, AnEmptyFieldIsNamedTypingClearsTheLineAndEnterSignsIn) {
  platform.AddAccount("eve@example.com", "right-one", "Eve Adams", "Profile4_SQ");
  Launch();
  struct Case {
    const char *mail, *password, *error;
  };
  // Each case leaves out something different, and the message must name exactly what is missing.
  for (const Case& c : {Case{"", "", "Please enter your e-mail and password"},
                        Case{"eve@example.com", "", "Please enter your password"},
                        Case{"", "right-one", "Please enter your e-mail"}}) {
    Get<engine::ui::InputField>("Username").SetValue(c.mail);
    Get<engine::ui::InputField>("Password").SetValue(c.password);
    ASSERT_TRUE(Tap("LoginUser"));
    // A hidden error line counts as no message, whatever text it still holds.
    EXPECT_EQ(Shows("ErrorText") ? TextOf("ErrorText") : "", c.error);
  }
  EXPECT_EQ(platform.Count("POST", "/auth/email/login"), 0) << "an empty form is not sent";

  ASSERT_TRUE(Tap("Username"));
  Key(engine::Key::SelectAll);
  Get<engine::ui::InputField>("Username").Insert("eve@example.com");
  EXPECT_FALSE(Shows("ErrorText")) << "the line goes while the player types the fix";
  ASSERT_TRUE(Tap("Password"));
  // The last case left right-one in this field. Selecting it first makes the insert replace it;
  // otherwise the password would be there twice and be refused.
  Key(engine::Key::SelectAll);
  Get<engine::ui::InputField>("Password").Insert("right-one");
  Key(engine::Key::Enter);
  Frames(2);
  // Exactly one request: Enter submits the form once, and the three incomplete attempts before it
  // sent none.
  EXPECT_EQ(platform.Count("POST", "/auth/email/login"), 1);
  EXPECT_FALSE(Shows("AuthPanel"));
}

TEST_F(SignInTest, NoNetworkOrNoServerShowsNoInternetAndStaysUsable) {
  platform.AddAccount("fay@example.com", "secret1", "Fay", "Profile4_SQ");
  Launch();
  // The device itself reports no network here, which is checked before any request is made.
  system.reachable = false;
  SignIn("fay@example.com", "secret1");
  EXPECT_EQ(TextOf("ErrorText"), "No Internet Connection");
  EXPECT_TRUE(platform.http->Requests().empty()) << "nothing is sent without a network";
  ASSERT_TRUE(Tap("GoogleLogin"));
  EXPECT_EQ(TextOf("ErrorText"), "No Internet Connection");

  // Now the network is there but the server does not answer. The player reads the same sentence,
  // though this time a request is tried.
  system.reachable = true;
  platform.down = true;
  ASSERT_TRUE(Tap("LoginUser"));
  EXPECT_EQ(TextOf("ErrorText"), "No Internet Connection");
  EXPECT_TRUE(Shows("AuthPanel"));
  platform.down = false;
  // Works without typing again, because the failed attempts kept both inputs.
  ASSERT_TRUE(Tap("LoginUser"));
  EXPECT_TRUE(Shows("MenuPanel"));
}

// Two accounts, to show that nothing of the first player carries over into the second one's
// session.
TEST_F(SignInTest, LogOutForgetsEveryTokenAndAnotherAccountSignsIn) {
  auto& first = platform.AddAccount("gus@example.com", "secret1", "Gus", "Profile6_SQ");
  platform.AddAccount("hana@example.com", "secret2", "Hana", "Profile7_SQ");
  StoreSession(first);
  Launch();
  Settle();
  ASSERT_TRUE(Shows("MenuPanel"));
  ASSERT_TRUE(Tap("OpenSettings"));
  ASSERT_TRUE(Tap("LogOut"));
  EXPECT_TRUE(Shows("AuthPanel"));
  EXPECT_FALSE(Shows("SettingsPopup"));
  EXPECT_TRUE(SessionPreferences::AccessToken().empty());
  EXPECT_TRUE(SessionPreferences::RefreshToken().empty());
  EXPECT_FALSE(SessionPreferences::FirstVisit());
  // The REST client no longer sends the first player's bearer.
  auto facade = Orvane::Realtime::OrvaneApiManager::Instance;
  ASSERT_TRUE(facade);
  // Counted first, so that the last request looked at below is known to be the new one and not an
  // older one from the first session.
  int before = static_cast<int>(platform.http->Requests().size());
  facade->GetUserInfo();
  auto requests = platform.http->Requests();
  ASSERT_GT(static_cast<int>(requests.size()), before);
  // The header has to be missing altogether.
  EXPECT_EQ(engine::net::FindHeader(requests.back().headers, "Authorization"), nullptr);

  SignIn("hana@example.com", "secret2");
  EXPECT_TRUE(Shows("MenuPanel"));
  EXPECT_EQ(TextOf("UserNameTxt"), "Hana");
  // The second account added has the id player2, so the stored token belongs to Hana and not to
  // Gus.
  EXPECT_EQ(SessionPreferences::RefreshToken(), "refresh-player2");
}

TEST_F(SignInTest, SignUpChecksItsFieldsInOrder) {
  Launch();
  ASSERT_TRUE(Tap("OpenSignUp"));
  auto& form = *hub::StartSceneUiManagerScript::Instance->SignUpPanel;
  struct Case {
    const char *name, *email, *password, *confirmation, *message;
  };
  // Each row passes the checks of the rows above and fails the next one: name length, e-mail,
  // password length, confirmation, match. The first row breaks several rules and reports the name
  // alone. The name Asha has 4 letters and fails where Ashaa passes, secre has 5 and fails where
  // secret passes, and the comparison minds upper and lower case.
  for (const Case& c : {Case{"Asha", "", "", "", "Name cannot be less than 5 letters"},
                        Case{"Ashaa", "", "secret", "secret", "Email cannot be empty"},
                        Case{"Ashaa", "a@b.c", "secre", "secre", "Password cannot be less than 6 letters"},
                        Case{"Ashaa", "a@b.c", "secret", "", "Password Confirmation Required"},
                        Case{"Ashaa", "a@b.c", "secret", "Secret", "Password doesn't match"},
                        Case{"Ashaa", "a@b.c", "secret", "secret", ""}}) {
    form.Name->SetValue(c.name);
    form.email->SetValue(c.email);
    form.password->SetValue(c.password);
    form.password_confirmation->SetValue(c.confirmation);
    bool valid = form.ValidateField();
    EXPECT_EQ(valid, std::string(c.message).empty()) << c.message;
    EXPECT_EQ(form.SignUpErrTxt->text, c.message);
    EXPECT_EQ(form.SignUpErrTxt->node().ActiveSelf(), !valid);
  }
  // Lengths are counted in UTF-16 units: three letters, a space, and two units for the emoji,
  // which makes 6.
  EXPECT_EQ(hub::Utf16Length("Zoë 😀"), 6);
  EXPECT_TRUE(platform.http->Requests().empty()) << "validation never reaches the server";
}

TEST_F(SignInTest, SignUpRefusalsShowUnderTheirFields) {
  Launch();
  ASSERT_TRUE(Tap("OpenSignUp"));
  auto& form = *hub::StartSceneUiManagerScript::Instance->SignUpPanel;
  // The message for a taken address quotes this field, so it has to be filled in before the
  // refusals are handled.
  form.email->SetValue("ivy@example.com");
  struct Case {
    std::string code, general, email, password;
  };
  const std::string failed = "Sign Up Failed  Please check all fields";
  // The expected texts are the general line, the one under the e-mail and the one under the
  // password. A refused password fills the general line as well, a taken e-mail only its own. A
  // code without words of its own, such as rate_limited, falls back to the general sentence.
  for (const Case& c :
       {Case{"email_taken", "", "ivy@example.com has already been taken", ""},
        Case{R"({"password": "required"})", failed, "", "Password Required"},
        Case{R"({"password_confirmation": "required"})", failed, "", "Confirmaion Password Required"},
        Case{R"({"password": "Passwords don't match","password_confirmation": "Passwords don't match"})",
             failed, "", "Password does not match"},
        // Other refusals in words, never as the code or its JSON.
        Case{R"({"name": "too long"})", "Names have at most 40 characters", "", ""},
        Case{R"({"email": "invalid"})", "That is not an e-mail address", "", ""},
        Case{"rate_limited", failed, "", ""}}) {
    SCOPED_TRACE(c.code);
    form.HandleSignUpError(c.code);
    // A label that is not shown counts as blank, so text left over from an earlier case cannot
    // pass for a message.
    EXPECT_EQ(form.SignUpErrTxt->node().ActiveSelf() ? form.SignUpErrTxt->text : "", c.general);
    EXPECT_EQ(form.SignupEmailErrTxt->node().ActiveSelf() ? form.SignupEmailErrTxt->text : "", c.email);
    EXPECT_EQ(form.SignupPasswordErrTxt->node().ActiveSelf() ? form.SignupPasswordErrTxt->text : "",
              c.password);
    // The lines go as soon as the player types the fix.
    form.Name->Insert("x");
    // One letter in the name field clears all three lines, including those under the other fields.
    // It also gives the next case a clean start.
    EXPECT_FALSE(form.SignUpErrTxt->node().ActiveSelf() || form.SignupEmailErrTxt->node().ActiveSelf() ||
                 form.SignupPasswordErrTxt->node().ActiveSelf());
  }
  // A taken e-mail through the real road; reopening the form starts clean.
  platform.AddAccount("ivy@example.com", "secret1", "Ivy");
  // The address from above is still in the form and now belongs to an account, so registering is
  // refused by the platform itself.
  form.Name->SetValue("Ivy Jones");
  form.password->SetValue("secret1");
  form.password_confirmation->SetValue("secret1");
  ASSERT_TRUE(Tap("Register"));
  EXPECT_EQ(form.SignupEmailErrTxt->text, "ivy@example.com has already been taken");
  ASSERT_TRUE(Tap("CloseSignUpPanel"));
  ASSERT_TRUE(Tap("OpenSignUp"));
  EXPECT_EQ(form.email->Value(), "");
  EXPECT_FALSE(form.SignupEmailErrTxt->node().ActiveSelf());

  // A success without a password logs nobody in but still closes the form.
  form.HandleSignUpSuccess("ivy@example.com", "");
  EXPECT_FALSE(Shows("SignUpPanel"));
  // This also covers the refused registration above: it must not go on to a login.
  EXPECT_EQ(platform.Count("POST", "/auth/email/login"), 0);
}

TEST_F(SignInTest, AFailedPreloadTakesTheOverlayDownAndCanRunAgain) {
  auto& account = platform.AddAccount("jo@example.com", "secret1", "Jo", "Profile8_SQ");
  StoreSession(account);
  Launch();
  ASSERT_TRUE(Shows("IntialPanel"));
  // The session check has already passed by now, so the failure hits the preload alone and ends in
  // its own panel instead of the login.
  platform.down = true;
  Settle();
  EXPECT_FALSE(Shows("IntialPanel"));
  EXPECT_TRUE(Shows("PreloadFailedPanel"));
  platform.down = false;
  // The retry puts the overlay back up and runs the preload again from the same hub, without a
  // reload.
  ASSERT_TRUE(Tap("RetryPreload"));
  EXPECT_TRUE(Shows("IntialPanel"));
  Settle();
  EXPECT_FALSE(Shows("IntialPanel"));
  EXPECT_FALSE(Shows("PreloadFailedPanel"));
  EXPECT_EQ(TextOf("loadingbarProgress"), "100 %");
  // The bar and the percentage are separate elements, and both must reach the end.
  EXPECT_FLOAT_EQ(Get<engine::ui::Image>("Fill").fillAmount, 1.0f);
}

TEST_F(SignInTest, ALockedAvatarIsBoughtAndBecomesTheUsersAvatar) {
  auto& account = platform.AddAccount("lou@example.com", "secret1", "Lou", "Profile9_SQ");
  StoreSession(account);
  Launch();
  Settle();
  // The picker is told the current avatar, which is the cell it marks.
  hub::StartSceneUiManagerScript::Instance->AvatarPanel->ShowPanel("Profile9_SQ");
  Frames(2);
  // The cell carries the picture's name, Avatar_01, while the inventory further down knows the
  // same item as avatar_01 in lower case.
  auto& cell = Get<hub::AvatarItemScript>("Avatar_01");
  ASSERT_TRUE(cell.isLocked);
  ASSERT_TRUE(Tap("Avatar_01"));
  EXPECT_TRUE(Shows("UnlockPopup"));
  EXPECT_EQ(TextOf("ThemeName"), "Opener");
  ASSERT_TRUE(Tap("UnlockWithCoins"));
  // The one tap has to unlock the cell, make the new face the user's avatar and mark it, with no
  // second tap on the cell.
  EXPECT_FALSE(cell.isLocked);
  EXPECT_FALSE(cell.LockPanel->ActiveSelf());
  EXPECT_EQ(account.avatar, "Avatar_01");
  EXPECT_TRUE(cell.Selected->ActiveSelf());
  EXPECT_NE(Orvane::Realtime::OrvaneIngameApiManager::Instance->InventoryItem("avatar_01"), nullptr);
  // The account starts with 1000 coins and the avatar costs 200.
  EXPECT_EQ(Get("Coins").FindDeep("Value")->Get<engine::ui::Text>()->text, "800");
  // Back closes the popups, then the picker.
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("CongratulationsPanel"));
  // The first press was used up by the popups, so the picker needs a press of its own.
  Key(engine::Key::Back);
  EXPECT_FALSE(Shows("AvatarPanel"));
}

// A closed picker lets its faces' pixels go, all but the user's own, which the menu shows too; opened again,
// it draws them afresh.
TEST_F(SignInTest, AClosedPickerKeepsOnlyTheUsersFace) {
  engine::HeadlessRenderer renderer(0.5f);
  // Assets that really draw replace the fixture's for this test, and must be provided before the
  // launch so that the hub loads its pictures through them.
  engine::Assets drawn(PF_TEST_ASSETS, &renderer);
  runtime.Provide<engine::Assets>(&drawn);
  auto& account = platform.AddAccount("mo@example.com", "secret1", "Mo", "Profile3_SQ");
  StoreSession(account);
  Launch();
  Settle();
  auto& picker = *hub::StartSceneUiManagerScript::Instance->AvatarPanel;
  picker.ShowPanel("Profile3_SQ");
  Frames(2);
  auto cells = Get("Avatars").GetAllInChildren<hub::AvatarItemScript>();
  ASSERT_EQ(cells.size(), 14u);
  // Gives the cell's picture as a deferred texture, or null if it is of another kind; the first
  // loop asserts that every cell has one.
  auto pixels = [](const hub::AvatarItemScript* cell) {
    return dynamic_cast<engine::DeferredTexture*>(cell->Item->texture.get());
  };
  for (auto* cell : cells) {
    ASSERT_TRUE(pixels(cell)) << cell->ItemName;
    // Ready draws the pixels if they are not there yet, so after this loop all 14 faces hold
    // theirs.
    EXPECT_NE(pixels(cell)->Ready(), nullptr) << cell->ItemName;  // as a frame drawing the picker does
  }
  Key(engine::Key::Back);
  ASSERT_FALSE(Shows("AvatarPanel"));
  // Asks Made and not Ready, because Ready would draw the pixels again and hide whether they had
  // been let go.
  for (auto* cell : cells) EXPECT_EQ(pixels(cell)->Made(), cell->ItemName == "Profile3_SQ") << cell->ItemName;
  picker.ShowPanel("Profile3_SQ");
  Frames(1);
  // Index 1 is not the user's own face, so its pixels were dropped on closing and have to be drawn
  // anew here.
  EXPECT_NE(pixels(cells[1])->Ready(), nullptr);
  EXPECT_TRUE(pixels(cells[1])->Made());
  // The renderer and its assets are local to this test, so the runtime gets the fixture's back
  // before they are destroyed.
  runtime.Provide<engine::Assets>(&assets);
}

TEST_F(SignInTest, AvatarUpdateSendsNothingWithoutTheUserAndUnlockGrantsOnlyTheLastAvatar) {
  auto& account = platform.AddAccount("kai@example.com", "secret1", "Kai", "Profile9_SQ");
  StoreSession(account);
  Launch();
  Settle();
  auto start = hub::StartSceneUiManagerScript::Instance;
  ASSERT_TRUE(start);
  // The user the hub read is sent back with the new avatar, and the platform's reply is the user shown.
  const int reads = platform.Count("GET", "/users/me");
  // The user is already known, so the update needs no new read: the number of reads stays the
  // same, and the client's copy of the user changes as well.
  start->UpdateUserAvatar("Profile2_SQ");
  EXPECT_EQ(account.avatar, "Profile2_SQ");
  EXPECT_EQ(platform.Count("GET", "/users/me"), reads);
  EXPECT_EQ(Orvane::Realtime::OrvaneApiManager::Instance->Client->UserData->avatar, "Profile2_SQ");
  // Without it, it is read first.
  Orvane::Realtime::OrvaneApiClient::ForgetEverything();
  // The client has just forgotten the user, and refusing tokens makes the read for it fail, so the
  // update has nothing to send.
  platform.refuseTokens = true;
  start->UpdateUserAvatar("Profile2_SQ");
  // The one write counted is the first update's; the second sent none.
  EXPECT_EQ(platform.Count("PUT", "/users/me"), 1);
  platform.refuseTokens = false;

  std::vector<std::string> granted;
  // The callback stands for what the caller does once the avatar is owned. This first offer is
  // closed without buying, so its callback must not run.
  start->UnlockAvatar("avatar_07", nullptr, [&] { granted.push_back("avatar_07"); });
  Frames(1);
  EXPECT_EQ(TextOf("Price"), "40 Stars");
  Get<hub::UnlockTheme>("UnlockPopup").closeButton();
  // The second offer uses the same popup and has to replace both the price and the callback of the
  // first.
  start->UnlockAvatar("avatar_01", nullptr, [&] { granted.push_back("avatar_01"); });
  Frames(1);
  EXPECT_EQ(TextOf("Price"), "200 Coins");
  ASSERT_TRUE(Tap("UnlockWithCoins"));
  // A callback kept from the closed offer would add avatar_07 to this list.
  EXPECT_EQ(granted, std::vector<std::string>{"avatar_01"});
  EXPECT_EQ(account.coins, 800);
  EXPECT_TRUE(Shows("CongratulationsPanel"));
  EXPECT_EQ(TextOf("itemNameText"), "Opener");
  // The menu's balance follows the purchase: 1000 less 200 is 800, the same as on the platform.
  EXPECT_EQ(Get("Coins").FindDeep("Value")->Get<engine::ui::Text>()->text, "800");
}

}  // namespace
}  // namespace pf::test

/*
 * Checks how a Session reads a token's claims and judges its expiry, and how SessionPreferences
 * maps typed settings onto the keys and text of the device stores. The first case moves the clock
 * with SetUtcClock instead of waiting. The two cases that store something open a
 * DeviceStorageScope first, because the preferences go through whatever storage is installed. The
 * last case takes the storage away and expects an access to throw.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "platform/session/session.h"
#include "platform/support/device_fixture.h"

namespace Orvane {
namespace {

using pf::test::MakeJwt;

TEST(SessionTest, ClaimsAndExpiry) {
  auto now = std::chrono::system_clock::now();
  // Whole seconds, the unit of the exp claim; the fraction of `now` is cut off, so this converts
  // back to an exact point in time.
  std::int64_t inAnHour =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() + 3600;
  Session session(MakeJwt(R"({"sub":"ann","exp":)" + std::to_string(inAnHour) + "}"));
  EXPECT_EQ(session.Handle(), "ann");
  EXPECT_FALSE(session.HasExpired());
  EXPECT_NO_THROW(session.CheckExpiry());
  // The same session, later: judged on the expiry it computed, up to and including that second.
  SetUtcClock([&] { return std::chrono::system_clock::time_point(std::chrono::seconds(inAnHour)); });
  EXPECT_FALSE(session.HasExpired());
  // One millisecond past the second is already too late, so a comparison that cut the clock down
  // to whole seconds would fail here.
  SetUtcClock([&] {
    return std::chrono::system_clock::time_point(std::chrono::seconds(inAnHour) +
                                                 std::chrono::milliseconds(1));
  });
  EXPECT_TRUE(session.HasExpired());
  EXPECT_THROW(session.CheckExpiry(), Session::TokenExpiredException);
  // The clock functions above hold inAnHour by reference and must be gone before this scope ends.
  // The noSubject check further down also needs a clock that stands before inAnHour again.
  SetUtcClock({});

  // `decodes` tells a token that reads well but counts as expired from one that yields no claims
  // at all: an absent, zero or far too large exp still decodes.
  struct Case {
    std::string token;
    bool decodes;
  };
  const Case expired[] = {
      {MakeJwt(R"({"sub":"ann"})"), true},
      {MakeJwt(R"({"sub":"ann","exp":0})"), true},
      {MakeJwt(R"({"sub":"ann","exp":99999999999999999})"), true},
      {"abc.def", false},
      {"a!b.c.d", false},
      {pf::test::Base64Url("not json") + "." + pf::test::Base64Url(R"({"sub":"x"})") + ".c", false},
      {"", false},
  };
  for (const auto& c : expired) {
    Session s(c.token);
    EXPECT_TRUE(s.HasExpired()) << c.token;
    EXPECT_EQ(s.Jwt().has_value(), c.decodes) << c.token;
    if (!c.decodes) EXPECT_FALSE(s.Handle());
  }
  // A token without sub loses only its handle; the expiry is judged on its own.
  Session noSubject(MakeJwt(R"({"exp":)" + std::to_string(inAnHour) + "}"));
  EXPECT_FALSE(noSubject.Handle());
  EXPECT_FALSE(noSubject.HasExpired());
}

TEST(SessionTest, StoredTokens) {
  pf::test::DeviceStorageScope storage("session-stored");
  EXPECT_FALSE(Session::Load());
  EXPECT_THROW(Session::LoadValidSession(), Session::TokenExpiredException);
  SessionPreferences::SetAccessToken(pf::test::TokenFor("ann", -60));
  ASSERT_TRUE(Session::Load());
  // LoadValidSession throws when no token is stored, yet returns a stored one that ran out a
  // minute ago; it is CheckExpiry that turns it down.
  Session stale = Session::LoadValidSession();
  EXPECT_THROW(stale.CheckExpiry(), Session::TokenExpiredException);
  Session::Clear();
  EXPECT_FALSE(Session::Load());
}

TEST(SessionPreferencesTest, FormsKeysAndTheSecretStore) {
  pf::test::DeviceStorageScope storage("session-preferences");
  EXPECT_FALSE(SessionPreferences::Music());
  EXPECT_TRUE(SessionPreferences::ScrollLayout());
  EXPECT_EQ(SessionPreferences::Chips(), 0);
  EXPECT_EQ(SessionPreferences::CardsList(), "");
  SessionPreferences::SetMusic(true);
  EXPECT_EQ(storage.prefs->GetString("Music"), "True");
  EXPECT_TRUE(SessionPreferences::Music());
  for (const char* text : {"true", "  TRUE ", "False"}) {
    storage.prefs->SetString("Sounds", text);
    // The first character decides what is expected: "  TRUE " begins with a blank, which is not
    // 'F', so it has to read as true.
    EXPECT_EQ(SessionPreferences::Sounds(), text[0] != 'F') << text;
  }
  // A damaged flag reads as its default and is set aside: warned about once, never thrown.
  int warnings = 0;
  int sink = engine::log::AddSink([&](engine::log::Level, std::string_view line) {
    if (line.find("TutorialFirstStep") != std::string_view::npos) ++warnings;
  });
  // The two flags have opposite defaults, false and true, so the reads below show that the default
  // comes back and not one fixed value.
  storage.prefs->SetString("TutorialFirstStep", "1");
  storage.prefs->SetString("ScrollLayout", "yes");
  for (int read = 0; read < 3; ++read) {
    EXPECT_FALSE(SessionPreferences::TutorialFirstScreen());
    EXPECT_TRUE(SessionPreferences::ScrollLayout());
  }
  // The sink writes to a local counter, so it has to go before that counter does.
  engine::log::RemoveSink(sink);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(storage.prefs->HasKey("TutorialFirstStep"));
  SessionPreferences::SetTutorialFirstScreen(true);
  EXPECT_TRUE(SessionPreferences::TutorialFirstScreen());

  SessionPreferences::SetChips(7);
  SessionPreferences::SetGems(3);
  SessionPreferences::SetTutorialWelcome(true);
  SessionPreferences::SetTutorialFirstScreen(true);
  SessionPreferences::SetTutorialCardSelection(true);
  // The stored names differ from the method names: chips are kept under "coin" and gems under
  // "star". Changing one would lose sight of values already on a device.
  EXPECT_EQ(storage.prefs->GetInt("coin"), 7);
  EXPECT_EQ(storage.prefs->GetInt("star"), 3);
  EXPECT_EQ(storage.prefs->GetString("WelcomeTutorial"), "True");
  EXPECT_EQ(storage.prefs->GetString("TutorialFirstStep"), "True");
  EXPECT_EQ(storage.prefs->GetString("CardSelectionStep"), "True");

  // Tokens live in the secret store only; one left in the plain store by an older build moves over.
  SessionPreferences::SetFacebook_Token("fb-secret");
  SessionPreferences::SetAccessToken("access-secret");
  EXPECT_EQ(storage.secrets->GetString("FB_Token"), "fb-secret");
  EXPECT_FALSE(storage.prefs->HasKey("AccessToken"));
  storage.prefs->SetString("RefreshToken", "old-refresh");
  EXPECT_EQ(SessionPreferences::RefreshToken(), "old-refresh");
  EXPECT_FALSE(storage.prefs->HasKey("RefreshToken"));
  EXPECT_EQ(storage.secrets->GetString("RefreshToken"), "old-refresh");
  // Flushed so that the file holds what was set. Searching the whole text also finds a token that
  // was written under some unexpected key.
  storage.prefs->Flush();
  auto text = engine::ReadWholeFile(storage.folder / "preferences.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("secret"), std::string::npos);
  EXPECT_EQ(text->find("old-refresh"), std::string::npos);
}

TEST(DeviceStorageTest, UseBeforeInstallIsAClearError) {
  // Uninstalled here rather than assumed absent, so the result does not depend on what ran earlier
  // in the process.
  engine::DeviceStorage::Uninstall();
  EXPECT_THROW(SessionPreferences::AccessToken(), engine::DeviceStorageMissing);
}

}  // namespace
}  // namespace Orvane

/*
 * Checks the local service implementations through their public calls, mostly without a screen.
 * Files live in a temporary folder made by the test, and several tests build a second object on
 * the same file to show what was saved. Where time matters, the service gets a clock lambda that
 * reads a test variable, so expiry is reached by moving that variable. Callbacks write into locals
 * that are read right after the call, which relies on these services answering before they return.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/json/jwt.h"
#include "engine/system/system.h"
#include "foundation/foundation_fixture.h"
#include "services/analytics.h"
#include "services/crash_reporting.h"
#include "services/google_sign_in.h"
#include "services/leaderboard.h"
#include "services/push_messaging.h"
#include "services/qr_code_view.h"
#include "services/remote_config.h"
#include "services/share_sheet.h"
#include "services/wallet_pairing.h"
#include "support/fake_renderer.h"

namespace services {
namespace {

using pf::test::TempFolder;
namespace ch = std::chrono;

// A file that cannot be opened gives an empty list, the same as an empty file, so existence has to
// be checked separately.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Each line is in the file when Append returns, and the size bound counts what the file held before.
TEST(JsonLinesFile, LinesLandAtOnceAndAFullFileMovesAside) {
  TempFolder folder("jsonl");
  const auto file = folder.path / "events.jsonl";
  const auto older = folder.path / "events.jsonl.1";
  const std::string line(29, 'x');  // 30 bytes with its end of line
  {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // JsonLinesFile looks at the file.
    std::ofstream(file) << std::string(59, 'o') << '\n';  // 60 bytes from an earlier run
  }
  JsonLinesFile out(file, 100);
  // 60 + 30 = 90 bytes still fits in 100.
  out.Append(line);
  EXPECT_EQ(Lines(file).size(), 2u);
  out.Append(line);  // 120 > 100: the earlier run's file moves aside
  EXPECT_EQ(Lines(older).size(), 2u);
  EXPECT_EQ(Lines(file), std::vector<std::string>{line});
  // The new file holds 30 bytes after the move, then 60 and 90, so nothing moves again.
  out.Append(line);
  out.Append(line);
  EXPECT_EQ(Lines(file).size(), 3u);
}

TEST(CrashReporting, KeepsReportsOnlyWhileCollectingWithTheLastLogLines) {
  TempFolder folder("crash");
  LocalCrashReporting crashes(folder.path / "crashes.jsonl", 400);
  // Collection is off until it is enabled, and a dropped report does not even create the file.
  crashes.RecordException("frame", "dropped: collection is off");
  EXPECT_FALSE(std::filesystem::exists(folder.path / "crashes.jsonl"));
  crashes.SetCollectionEnabled(true);
  for (int i = 0; i < 25; ++i) crashes.Log("line " + std::to_string(i));
  crashes.SetUserId("ann");
  crashes.RecordException("tap", "boom");
  auto lines = Lines(folder.path / "crashes.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"("where":"tap","what":"boom","user":"ann","log":["line 5",)"), std::string::npos);
  EXPECT_EQ(lines[0].find("\"line 4\""), std::string::npos);
  // The file stays small: a full one moves aside.
  crashes.RecordException("tap", "again");
  // The first report alone takes more than 240 of the 400 bytes, 194 of them for its twenty quoted
  // log lines and their commas.
  EXPECT_TRUE(std::filesystem::exists(folder.path / "crashes.jsonl.1"));
  EXPECT_EQ(Lines(folder.path / "crashes.jsonl").size(), 1u);
}

TEST(RemoteConfig, FetchesTheLocalFileAndActivatesOnRequest) {
  TempFolder folder("config");
  auto now = ch::system_clock::time_point{} + ch::hours(1000);
  // The clock lambda holds now by reference, so advancing the variable ages what was fetched.
  LocalRemoteConfig config(folder.path / "remote_config.json", [&] { return now; });
  config.SetDefaults({{"overs", "5"}, {"tutorial", "true"}});
  // Starts as a value that is not expected anywhere below, so Completed can only come from the
  // callback.
  FetchTaskResult last = FetchTaskResult::Canceled;
  // There is no file yet, and that counts as a successful fetch of nothing rather than a failure.
  config.FetchAsync(ch::seconds(0), [&](FetchTaskResult r) { last = r; });
  EXPECT_EQ(last, FetchTaskResult::Completed);
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(config.GetLong("overs"), 5);
  EXPECT_TRUE(config.ActivateAsync());  // no values yet: the defaults stay

  folder.Write("remote_config.json", R"({"overs":"10","tutorial":"false","bad":"x1"})");
  config.FetchAsync(ch::seconds(60), nullptr);  // within the cache time: nothing new
  EXPECT_FALSE(config.ActivateAsync());
  // The clock has stood still since the first fetch, so this makes its result 61 seconds old, just
  // past the 60 second cache time.
  now += ch::seconds(61);
  config.FetchAsync(ch::seconds(60), nullptr);
  EXPECT_EQ(config.GetLong("overs"), 5);  // fetched, not yet active
  EXPECT_TRUE(config.ActivateAsync());
  EXPECT_EQ(config.GetLong("overs"), 10);
  // The fallback is the opposite of the file's value, so false must have been read from the file.
  // The next line does the reverse: "x1" is no number, so the fallback comes back.
  EXPECT_FALSE(config.GetBool("tutorial", true));
  EXPECT_EQ(config.GetLong("bad", -1), -1);
  EXPECT_EQ(config.GetString("missing", "none"), "none");

  folder.Write("remote_config.json", "{not json");
  // A cache time of zero reads the file again although the clock has not moved since the last
  // fetch. The variable still holds Completed, so Faulted must come from this call.
  config.FetchAsync(ch::seconds(0), [&](FetchTaskResult r) { last = r; });
  EXPECT_EQ(last, FetchTaskResult::Faulted);
  EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
  EXPECT_EQ(config.GetLong("overs"), 10);  // the active values stay
}

TEST(PushMessaging, KeepsItsTokenAndDeliversOnlySubscribedTopics) {
  TempFolder folder("push");
  std::string token;
  {
    LocalPushMessaging push(folder.path / "push_token");
    token = push.Token();
    EXPECT_TRUE(token.starts_with("local-"));
    EXPECT_EQ(push.Token(), token);
  }
  // The first object is gone by now, so an equal token can only have come from the file.
  LocalPushMessaging push(folder.path / "push_token");
  EXPECT_EQ(push.Token(), token);
  std::vector<std::string> heard;
  int id = push.AddMessageListener([&](const PushMessage& m) { heard.push_back(m.body); });
  EXPECT_FALSE(push.Deliver({"/topics/news", "t", "news", {}}));
  push.Subscribe("news");
  EXPECT_TRUE(push.Deliver({"/topics/news", "t", "news", {}}));
  // An address under /topics/ needs a subscription, while this one is delivered without any.
  EXPECT_TRUE(push.Deliver({"server", "t", "direct", {}}));
  push.Unsubscribe("news");
  EXPECT_FALSE(push.Deliver({"/topics/news", "t", "late", {}}));
  push.RemoveMessageListener(id);
  // With the listener removed nobody hears this, so the list below still ends with "direct".
  push.Deliver({"server", "t", "unheard", {}});
  EXPECT_EQ(heard, (std::vector<std::string>{"news", "direct"}));
}

TEST(Identity, TokensCheckSignatureAudienceAndTime) {
  auto now = ch::system_clock::time_point{} + ch::hours(500000);
  LocalIdentityService identity("install-key", [&] { return now; });
  GoogleAccount asha{"local-1001", "asha@example.test", "Asha"};
  std::string token = identity.IssueIdToken(asha, "web-client");
  auto back = identity.Verify(token, "web-client");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->email, "asha@example.test");
  EXPECT_FALSE(identity.Verify(token, "other-client"));
  // Same token, audience and clock, so only the signing key can make this fail.
  EXPECT_FALSE(LocalIdentityService("other-key", [&] { return now; }).Verify(token, "web-client"));
  // A payload changed after signing.
  std::string forged = token;
  // The payload starts one past the first dot, so five past it is the payload's fifth character.
  // The swap writes B over an A and A over anything else, which guarantees a change and stays
  // within the base64url alphabet.
  std::size_t inPayload = token.find('.') + 5;
  forged[inPayload] = forged[inPayload] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(identity.Verify(forged, "web-client"));
  EXPECT_FALSE(identity.Verify("nonsense", "web-client"));
  // Nothing but the clock differs from the check that passed, so the token's lifetime is under two
  // hours.
  now += ch::hours(2);
  EXPECT_FALSE(identity.Verify(token, "web-client"));
}

TEST(Identity, EachInstallHasItsOwnTestAccountsAndReadsOnlyAPrivateServerKey) {
  std::string one = LocalGoogleSignIn::InstallTag("secret of one install");
  std::string other = LocalGoogleSignIn::InstallTag("secret of another");
  // The tag depends on the secret alone, so an install gets the same test accounts each time it
  // starts.
  EXPECT_EQ(one, LocalGoogleSignIn::InstallTag("secret of one install"));
  EXPECT_NE(one, other);
  auto mine = LocalGoogleSignIn::TestAccounts(one), theirs = LocalGoogleSignIn::TestAccounts(other);
  ASSERT_EQ(mine.size(), theirs.size());
  for (std::size_t i = 0; i < mine.size(); ++i) {
    EXPECT_EQ(mine[i].displayName, theirs[i].displayName);
    EXPECT_NE(mine[i].userId, theirs[i].userId);
  }

  TempFolder folder("identity");
  namespace fs = std::filesystem;
  // Permissions are set after the bytes are written, because a file that is already read-only
  // could refuse the write. They are set explicitly so that the result does not depend on the
  // process's umask.
  auto write = [&](const char* name, const std::string& bytes, fs::perms perms) {
    auto file = folder.path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    fs::permissions(file, perms);
    return file;
  };
  std::string key(32, '\x7f');
  EXPECT_EQ(ReadIdentityKeyFile(write("good.key", key, fs::perms::owner_read | fs::perms::owner_write)), key);
  EXPECT_FALSE(ReadIdentityKeyFile(write("short.key", "abc", fs::perms::owner_read)));
  // The same 32 bytes as the good key, refused only because other users may read the file.
  EXPECT_FALSE(ReadIdentityKeyFile(write("open.key", key, fs::perms::owner_read | fs::perms::others_read)));
  EXPECT_FALSE(ReadIdentityKeyFile(folder.path / "missing.key"));
  // A directory is refused like a missing file instead of throwing.
  EXPECT_FALSE(ReadIdentityKeyFile(folder.path));
}

TEST(GoogleSignIn, TestAccountsPickedOnScreenCancelAndSilentSignIn) {
  LocalIdentityService identity("install-key");
  LocalGoogleSignIn signIn(identity, "web-client");
  GoogleSignInResult result;
  signIn.SignIn([&](const GoogleSignInResult& r) { result = r; });
  EXPECT_FALSE(result.success);  // no picker on screen
  // The chooser below reads this by reference: empty means the player cancels, and a number is the
  // index of the account to pick.
  std::optional<std::size_t> pick;
  signIn.SetChooser([&](const std::vector<GoogleAccount>& accounts, auto picked) {
    EXPECT_EQ(accounts.size(), 3u);
    picked(pick ? std::optional(accounts[*pick]) : std::nullopt);
  });
  signIn.SignIn([&](const GoogleSignInResult& r) { result = r; });
  EXPECT_TRUE(result.canceled);
  // The canceled attempt remembered nobody, so there is no account to sign in silently.
  signIn.SignInSilently([&](const GoogleSignInResult& r) { result = r; });
  EXPECT_FALSE(result.success);
  pick = 1;
  signIn.SignInGames([&](const GoogleSignInResult& r) { result = r; });
  ASSERT_TRUE(result.success);
  EXPECT_EQ(result.account.displayName, "Ben (test)");
  EXPECT_FALSE(result.authCode.empty());
  // Index 1 is the second test account. Its token must verify with the same identity service and
  // the client id given to the sign-in object.
  EXPECT_EQ(identity.Verify(result.idToken, "web-client")->userId, "local-1002");
  signIn.SignInSilently([&](const GoogleSignInResult& r) { result = r; });
  EXPECT_TRUE(result.success);
  signIn.SignOut();
  signIn.SignInSilently([&](const GoogleSignInResult& r) { result = r; });
  EXPECT_FALSE(result.success);
  EXPECT_NE(signIn.Notice().find("nothing is sent to Google"), std::string::npos);
}

TEST(Leaderboard, KeepsEachPlayersBestRanksAndPersists) {
  TempFolder folder("board");
  auto file = folder.path / "leaderboards.json";
  std::vector<LeaderboardScore> top;
  std::optional<LeaderboardScore> mine;
  {
    LocalLeaderboard board(file);
    // Starts true so that the false below has to be written by the callback.
    bool ok = true;
    board.SubmitScore("weekly", 10, [&](bool r) { ok = r; });
    EXPECT_FALSE(ok);  // nobody signed in
    board.SetPlayer("local-1001", "Asha");
    board.SubmitScore("weekly", 150, [&](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    board.SubmitScore("weekly", 90, nullptr);  // lower: the best stays
    board.LoadPlayerScore("weekly", [&](auto s) { mine = s; });
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->value, 150);
    // A seeded rival with 180 stands above 150, as the second place further down shows.
    EXPECT_EQ(mine->rank, 2);
  }
  LocalLeaderboard again(file);
  again.SetPlayer("local-1001", "Asha");
  // 200 beats both the saved 150 and the rival's 180, so Asha moves from second to first.
  again.SubmitScore("weekly", 200, nullptr);
  again.LoadScores("weekly", LeaderboardTimeSpan::AllTime, LeaderboardCollection::Public, 2,
                   [&](auto scores) { top = scores; });
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].playerName, "Asha");
  EXPECT_EQ(top[0].rank, 1);
  EXPECT_EQ(top[1].value, 180);

  folder.Write("leaderboards.json", "[broken");
  pf::test::LogLines log;
  // A file that does not parse is treated like no file: the board starts again from its seeds, and
  // Asha's 200 is gone.
  LocalLeaderboard fresh(file);
  fresh.LoadScores("weekly", LeaderboardTimeSpan::Daily, LeaderboardCollection::Social, 10,
                   [&](auto scores) { top = scores; });
  EXPECT_EQ(top.size(), 3u);  // the seeded rivals only
}

// Walks the pairing through its states in order: nothing asked, connected, permissions requested,
// paired, disconnected. Approve succeeds in just one of them, and the listener hears only real
// changes of account.
TEST(WalletPairing, OnlyATestWalletAnsweringAPendingRequestPairs) {
  LocalWalletPairing pairing;
  std::vector<std::string> told;
  pairing.AddAccountListener(
      [&](const std::optional<WalletAccount>& a) { told.push_back(a ? a->address : "none"); });
  EXPECT_FALSE(pairing.Approve(0));
  std::string data = pairing.Connect({"Pitchfall", "https://example.test/icon.png", "https://example.test"});
  // The data in the pairing link is JSON in base64url, so the app's name can be read back from it.
  auto decoded = engine::json::DecodeBase64Url(data);
  ASSERT_TRUE(decoded);
  EXPECT_NE(decoded->find("\"name\":\"Pitchfall\""), std::string::npos);
  EXPECT_TRUE(WalletPairing::PairingUri(data).starts_with("tezos://?type=tzip10&data="));
  EXPECT_FALSE(pairing.Approve(0));  // no permissions asked for yet
  pairing.RequestPermissions();
  // A wallet index out of range is refused without using up the request, which the next line still
  // answers.
  EXPECT_FALSE(pairing.Approve(9));
  EXPECT_TRUE(pairing.Approve(1));
  ASSERT_TRUE(pairing.ActiveAccount());
  EXPECT_TRUE(pairing.ActiveAccount()->address.starts_with("tz1"));
  EXPECT_FALSE(pairing.Approve(0));  // answered already
  pairing.Disconnect();
  EXPECT_FALSE(pairing.ActiveAccount());
  // Two entries only: the refused approvals told the listener nothing.
  EXPECT_EQ(told, (std::vector<std::string>{LocalWalletPairing::TestWallets()[1].address, "none"}));
}

TEST(ShareSheet, CopiesTheTextToTheClipboardAndSaysSo) {
  engine::MemorySystemServices system;
  LocalShareSheet sheet([&] { return &system; });
  ShareResult r = sheet.Share("Orvane Games", "Play me: ann#1234");
  EXPECT_TRUE(r.shared);
  EXPECT_EQ(system.clipboard, "Play me: ann#1234");
  EXPECT_EQ(r.message, LocalShareSheet::kCopied);
  // The sheet asks for the system services through a function, which may have none to give;
  // sharing then reports failure instead of dereferencing null.
  LocalShareSheet none([]() -> engine::SystemServices* { return nullptr; });
  EXPECT_FALSE(none.Share("s", "t").shared);
}

TEST(QrCode, DrawsAScannableGridWithFinderPatterns) {
  int size = 0;
  auto modules = QrModules("tezos://?type=tzip10&data=abc", size);
  ASSERT_GE(size, 21);
  EXPECT_EQ((size - 17) % 4, 0);  // a QR version's side
  // Modules are stored row by row, so with a side of 25 the module at x 3, y 2 is number 53.
  auto at = [&](int x, int y) { return modules[static_cast<std::size_t>(y * size + x)]; };
  // The three finder squares: a dark ring of seven with a light ring of five and a dark core of three.
  for (auto [ox, oy] : {std::pair{0, 0}, {size - 7, 0}, {0, size - 7}}) {
    // Walks the four edges of the outer ring at once: top, bottom, left and right.
    for (int i = 0; i < 7; ++i) {
      EXPECT_TRUE(at(ox + i, oy) && at(ox + i, oy + 6) && at(ox, oy + i) && at(ox + 6, oy + i));
    }
    // One step in on the diagonal is a corner of the light ring, and three steps in is the middle
    // of the dark core.
    EXPECT_FALSE(at(ox + 1, oy + 1));
    EXPECT_TRUE(at(ox + 3, oy + 3));
  }

  pf::test::UiHarness ui;
  ui.BuildScene([](engine::Scene& s) {
    engine::Node& n = s.Root().AddChild("Code");
    n.SetSize({400, 400});
    n.Add<QrCodeView>().text = "tezos://?type=tzip10&data=abc";
  });
  auto list = ui.Draw();
  ASSERT_GT(list.size(), 10u);
  EXPECT_EQ(ui.Get<QrCodeView>("Code").ModuleCount(), size);

  int none = 0;
  // 8000 bytes are more than the largest QR version can hold (2953 in byte mode), so there is no
  // grid and the size is 0.
  EXPECT_TRUE(QrModules(std::string(8000, 'x'), none).empty());
  EXPECT_EQ(none, 0);
}

}  // namespace
}  // namespace services

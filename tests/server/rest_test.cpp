// The REST routes over real sockets: accounts and tokens, who may touch what, transactions and bad input.
#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <tuple>

#include "server/auth/base64url.h"
#include "server/auth/jwt.h"
#include "server/http/http_server.h"
#include "server/http/router.h"
#include "server/rest/routes.h"
#include "server/store/accounts.h"
#include "server/support/test_server.h"

namespace pftest {
namespace {

// Gives "" both when the key is missing and when its value is not a string, so a check against ""
// cannot tell the two apart. The value itself must be a JSON object; an array or a bare string is
// not handled here.
std::string S(const json::value& v, const char* key) {
  auto* p = v.as_object().if_contains(key);
  return p && p->is_string() ? std::string(p->as_string()) : "";
}

// Uses -1 for a missing key or a value that is not a signed integer, a fraction or a quoted number
// included. Checks for something greater than zero therefore fail when the field is absent.
int64_t I(const json::value& v, const char* key) {
  auto* p = v.as_object().if_contains(key);
  return p && p->is_int64() ? p->as_int64() : -1;
}

// An error reply is an object, not an array, and comes back as an empty array here. The caller's
// size or search check then fails in the ordinary way instead of the test stopping on a wrong JSON
// kind.
json::array Arr(const HttpReply& r) {
  auto v = r.Json();
  return v.is_array() ? v.as_array() : json::array();
}

// Reads the balance back through the API with the player's own token, so it shows what a client
// would see. The result is -1 when the currency is not listed or the request was refused, which no
// expected balance in these tests equals.
int64_t Balance(TestServer& s, const Account& a, const std::string& code) {
  for (const auto& e : Arr(s.Get("/api/v1/users/me/inventories", a.token))) {
    if (S(e, "code") == code) return I(e, "value");
  }
  return -1;
}

// Unlike Arr, this insists on an array: a refused request does not quietly turn into a player with
// no cards. The token must still be valid when it is called.
json::array Cards(TestServer& s, const Account& a) {
  return s.Get("/api/v1/users/me/inventory_items", a.token).Json().as_array();
}

// GoogleTest builds a new fixture object for each test, so each TEST_F starts with its own
// TestServer. Tests that need to set options or to restart a server use plain TEST and make their
// own.
class Rest : public ::testing::Test {
 protected:
  TestServer server;
};

TEST_F(Rest, SignUpRefusesWithTheCodesTheClientKnows) {
  // For these refusals the code field is a string that itself holds JSON text. It is compared
  // letter for letter, so even the space after a colon is part of what the client relies on.
  struct Case {
    const char* email;
    const char* password;
    const char* confirmation;
    const char* code;
  } cases[] = {
      {"x@example.test", "", "", R"({"password": "required"})"},
      {"x@example.test", "secret12", "", R"({"password_confirmation": "required"})"},
      {"x@example.test", "secret12", "secret13",
       R"({"password": "Passwords don't match","password_confirmation": "Passwords don't match"})"},
      {"not-an-address", "secret12", "secret12", R"({"email": "invalid"})"},
  };
  // The first case leaves both password fields empty but expects only the password to be named,
  // which fixes the order of the checks: password, then confirmation, then whether they match.
  for (const auto& c : cases) {
    json::object body{{"email", c.email},
                      {"name", "X"},
                      {"password", c.password},
                      {"password_confirmation", c.confirmation}};
    auto r = server.Post("/api/v1/auth/email/signup", json::serialize(body), "");
    EXPECT_EQ(S(r.Json(), "status"), "error") << c.code;
    EXPECT_EQ(S(r.Json(), "code"), c.code);
  }
  Account a = server.SignUp("Alice");
  // Everything but the address is acceptable here, so the refusal can only come from the address
  // already being in use.
  json::object again{
      {"email", a.email}, {"name", "Alice"}, {"password", "secret12"}, {"password_confirmation", "secret12"}};
  auto r = server.Post("/api/v1/auth/email/signup", json::serialize(again), "");
  EXPECT_EQ(S(r.Json(), "code"), "email_taken");
  // Names count characters: forty non-Latin letters are allowed, forty-one are not.
  std::string forty;
  // Each round adds two characters but five UTF-8 bytes, three for the first and two for the
  // second. Twenty rounds give 40 characters in 100 bytes, so a limit that counted bytes would
  // wrongly refuse this name.
  for (int i = 0; i < 20; ++i) forty += "山Ω";
  for (const auto& [name, email, ok] : {std::tuple{forty, "forty@example.test", true},
                                        std::tuple{forty + "x", "fortyone@example.test", false}}) {
    json::object body{
        {"email", email}, {"name", name}, {"password", "secret12"}, {"password_confirmation", "secret12"}};
    auto reply = server.Post("/api/v1/auth/email/signup", json::serialize(body), "");
    // Compares "was not an error" with the expected outcome, so one line serves both the accepted
    // and the refused name. The code is printed to show why a name was turned down.
    EXPECT_EQ(S(reply.Json(), "status") != "error", ok) << S(reply.Json(), "code");
  }
}

TEST_F(Rest, TokensCarryTheHandleExpireAndCannotBeForged) {
  Account a = server.SignUp("Alice Smith");
  EXPECT_EQ(a.handle, "alice_smith");
  // A token is header.payload.signature. This drops the header and its dot, and the next line cuts
  // at the following dot, leaving the payload to decode without checking the signature.
  auto parts = a.token.substr(a.token.find('.') + 1);
  auto payload = pfserver::Base64UrlDecode(parts.substr(0, parts.find('.')));
  ASSERT_TRUE(payload);
  auto claims = json::parse(*payload).as_object();
  EXPECT_EQ(claims.at("sub").as_string(), "alice_smith");
  EXPECT_GT(claims.at("exp").as_int64(), claims.at("iat").as_int64());

  auto me = server.Get("/api/v1/users/me", a.token);
  EXPECT_EQ(me.status, 200);
  EXPECT_EQ(S(me.Json(), "handle"), "alice_smith");

  auto wrong =
      server.Post("/api/v1/auth/email/login", R"({"email":")" + a.email + R"(","password":"nope"})", "");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_EQ(S(wrong.Json(), "status"), "error");

  // The refresh token is fetched with the access token and exchanged for a new access token.
  auto refresh = server.Get("/api/v1/auth/token/refresh", a.token);
  ASSERT_EQ(refresh.status, 200);
  std::string refreshToken = S(refresh.Json(), "token");
  // Both tokens come from the same server for the same player, so a valid signature alone must not
  // be enough: the kind of token has to be checked too.
  EXPECT_EQ(server.Get("/api/v1/users/me", refreshToken).status, 401)
      << "a refresh token is not an access token";
  // The exchange is sent with no access token, since a client needs it just when its access token
  // has run out. The refresh token in the body is the only proof of who is asking.
  auto access = server.Post("/api/v1/auth/token/access",
                            json::serialize(json::object{{"exp", 0}, {"token", refreshToken}}), "");
  ASSERT_EQ(access.status, 200);
  EXPECT_EQ(server.Get("/api/v1/users/me", S(access.Json(), "token")).status, 200);
  auto bogusExchange = server.Post("/api/v1/auth/token/access", R"({"exp":0,"token":"x.y.z"})", "");
  EXPECT_EQ(bogusExchange.status, 401);
  // A refused exchange must not carry a token beside its error status; S gives "" when the field
  // is absent.
  EXPECT_EQ(S(bogusExchange.Json(), "token"), "");

  // A changed payload breaks the signature; an unsigned token is refused.
  std::string forgedPayload =
      pfserver::Base64UrlEncode(R"({"sub":"alice_smith","exp":9999999999,"type":"access"})");
  // Keeps the genuine header and signature around the new payload. The part taken from the last
  // dot onward includes that dot, so only one has to be added by hand.
  std::string forged =
      a.token.substr(0, a.token.find('.')) + "." + forgedPayload + a.token.substr(a.token.rfind('.'));
  std::string unsigned_ = pfserver::Base64UrlEncode(R"({"alg":"none"})") + "." + forgedPayload + ".";
  // Other spellings of the same bytes are other tokens: padding, or unused bits set in the last letter.
  const std::string kUrl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  // Flipping the lowest bit of the last letter's place in the alphabet gives its neighbour, such
  // as A for B. A 32-byte signature takes 43 letters, or 258 bits, so the last two bits carry no
  // data and a lenient decoder would read the same bytes from both spellings.
  std::string respelled = a.token;
  respelled.back() = kUrl[kUrl.find(respelled.back()) ^ 1];
  // Shows that the signature decodes as issued, so the refusal of the respelled token below is due
  // to its spelling.
  ASSERT_EQ(pfserver::Base64UrlDecode(a.token.substr(a.token.rfind('.') + 1)).has_value(), true);
  for (const std::string& t :
       {forged, unsigned_, std::string("garbage"), std::string(), a.token + "==", a.token + "=", respelled}) {
    EXPECT_EQ(server.Get("/api/v1/users/me", t).status, 401) << t;
  }
  // "QQ" is 010000 010000: eight bits make one byte and the four left over are zero, so it is
  // accepted. "QR" ends in 0001 and names the same byte, so it is refused. "QUI" leaves two zero
  // bits after two bytes, "QUJ" leaves 01, and a lone "Q" has too few bits for a byte.
  struct Spelling {
    const char* text;
    bool canonical;
  } spellings[] = {{"QQ", true}, {"QR", false}, {"QQ==", false}, {"QUI", true}, {"QUJ", false}, {"Q", false}};
  for (const auto& sp : spellings)
    EXPECT_EQ(pfserver::Base64UrlDecode(sp.text).has_value(), sp.canonical) << sp.text;

  // Thirteen hours on, the access token has expired.
  int64_t later = std::time(nullptr) + 13 * 3600;
  // Moves the server's clock instead of waiting. The token is unchanged, so the 401 that follows
  // can only come from its expiry.
  server.app().SetClockForTests([later] { return later; });
  auto expired = Http(server.port(), "GET", "/api/v1/users/me", "", a.token);
  EXPECT_EQ(expired.status, 401);
}

// Opens in binary mode because the key is raw bytes, which newline translation could alter. A file
// that cannot be opened gives an empty string, so callers should check the size.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An ID token of the local test identity, as the game on this machine makes it.
std::string IdentityToken(const std::string& key, json::object claims, const std::string& alg = "HS256") {
  std::string body = pfserver::Base64UrlEncode(json::serialize(json::object{{"alg", alg}, {"typ", "JWT"}})) +
                     "." + pfserver::Base64UrlEncode(json::serialize(claims));
  // The signature covers the encoded header, the dot and the encoded payload exactly as sent. An
  // empty key leaves the part after the last dot empty, which is how the unsigned token below is
  // made.
  return body + "." + (key.empty() ? "" : pfserver::Base64UrlEncode(pfserver::HmacSha256(key, body)));
}

TEST_F(Rest, TheTestIdentitySignsInOnlyWithTokensSignedForThisServer) {
  // The test signs with the key the running server keeps in its data directory, so its tokens
  // match those of the local identity. Stopping on a wrong size keeps an unreadable file from
  // showing up later as puzzling 401s.
  std::string key = ReadFile(server.dataDir() / "identity.key");
  ASSERT_EQ(key.size(), 32u);
  int64_t now = std::time(nullptr);
  // Builds a complete, acceptable set of claims that differs only in its subject. The forgeries
  // below start from it and spoil one thing at a time.
  auto claims = [now](const std::string& sub) {
    return json::object{{"iss", "pitchfall-test-identity"},
                        {"aud", "pitchfall-local-web-client"},
                        {"sub", sub},
                        {"email", "gail@example.test"},
                        {"name", "Gail Google"},
                        {"iat", now},
                        {"exp", now + 3600}};
  };
  Account a = server.SignUp("Gail");
  auto login = [&](const std::string& token) {
    json::object body{{"exp", 0},  {"token", token}, {"status", ""},
                      {"msg", ""}, {"code", ""},     {"user", json::object()}};
    return server.Post("/api/v1/auth/google/login", json::serialize(body), "");
  };
  auto first = login(IdentityToken(key, claims("local-a1-1001")));
  ASSERT_EQ(first.status, 200) << first.body;
  std::string token = S(first.Json(), "token");
  auto me = server.Get("/api/v1/users/me", token).Json();
  // Accounts are matched by the identity's subject, not by its email. Matching by email would let
  // an identity that merely states an address take over the password account registered with it.
  EXPECT_NE(S(me, "id"), a.id) << "the same address does not open the password account";
  EXPECT_EQ(S(me, "name"), "Gail Google");
  auto again = login(IdentityToken(key, claims("local-a1-1001")));
  EXPECT_EQ(S(server.Get("/api/v1/users/me", S(again.Json(), "token")).Json(), "id"), S(me, "id"))
      << "the same identity comes back to its account";
  auto other = login(IdentityToken(key, claims("local-b2-1001")));
  EXPECT_NE(S(server.Get("/api/v1/users/me", S(other.Json(), "token")).Json(), "id"), S(me, "id"))
      << "another install's test account is another account";

  // Replaces one claim in an otherwise good set and leaves the token correctly signed, so each
  // refusal is down to that claim alone.
  auto with = [&](const char* field, json::value v) {
    auto c = claims("local-a1-1001");
    c[field] = std::move(v);
    return c;
  };
  // The first two entries fail on the signature, the next five carry a good signature but a bad
  // claim, and the last two are badly formed. "A year long" shows that the expiry has an upper
  // limit as well: 365 * 86400 seconds ahead is refused although it has not passed.
  struct Forged {
    const char* what;
    std::string token;
  } forged[] = {
      {"unsigned", IdentityToken("", claims("local-a1-1001"), "none")},
      {"another key", IdentityToken(std::string(32, 'k'), claims("local-a1-1001"))},
      {"another issuer", IdentityToken(key, with("iss", "accounts.google.com"))},
      {"another audience", IdentityToken(key, with("aud", "someone-else"))},
      {"expired", IdentityToken(key, with("exp", now - 1))},
      {"no expiry", IdentityToken(key, with("exp", 0))},
      {"a year long", IdentityToken(key, with("exp", now + 365 * 86400))},
      {"padded", IdentityToken(key, claims("local-a1-1001")) + "="},
      {"not a token", "not.a.token"},
  };
  for (const auto& f : forged) {
    auto r = login(f.token);
    EXPECT_EQ(r.status, 401) << f.what;
    // The status alone is not enough: the refusal must not hand out a session token either.
    EXPECT_EQ(S(r.Json(), "token"), "") << f.what;
  }
  EXPECT_EQ(server.Post("/api/v1/auth/facebook/login", R"({"exp":0,"token":"x"})", "").status, 403);
}

TEST(RestLimits, SignUpsAndLoginsAreRateLimitedWithATimeToRetry) {
  TestServer server;
  int64_t now = std::time(nullptr);
  // The clock reads now by reference, so adding to the variable later in the test moves the
  // server's time without setting a new clock.
  server.app().SetClockForTests([&now] { return now; });
  Account a = server.SignUp("Lim"), b = server.SignUp("Other");
  HttpReply r;

  // Sign-ups from one address: refused ones cost nothing, made ones run out.
  auto signUp = [&](const std::string& email, const std::string& confirmation) {
    json::object body{
        {"email", email}, {"name", "N"}, {"password", "secret12"}, {"password_confirmation", confirmation}};
    return server.Post("/api/v1/auth/email/signup", json::serialize(body), "");
  };
  // Thirty refused sign-ups are more than the whole allowance of 20 found below. If refusals were
  // counted, the loop after this would stop long before 20.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(signUp("bad@example.test", "other").status, 400);
  // Starts at two because the accounts made above came from the same address and count as well.
  // Sign-ups 2 to 19 then succeed, 18 of them, and the next is refused with made at 20. The bound
  // of 40 ends the loop if no limit ever applies.
  int made = 2;
  while (made < 40 && (r = signUp("n" + std::to_string(made) + "@example.test", "secret12")).status == 200)
    ++made;
  EXPECT_EQ(made, 20);
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(S(r.Json(), "code"), "too_many_attempts");
  EXPECT_GT(I(r.Json(), "retry_after"), 0);

  // Password guessing stops the account's logins for a while, the right password included...
  auto login = [&](const std::string& email, const std::string& password) {
    return server.Post("/api/v1/auth/email/login",
                       json::serialize(json::object{{"email", email}, {"password", password}}), "");
  };
  int wrong = 0;
  while (wrong < 40 && (r = login(a.email, "guess" + std::to_string(wrong))).status == 401) ++wrong;
  // Six wrong passwords get a plain 401 and the seventh try gets 429. The loop leaves that last
  // reply in r for the checks that follow.
  EXPECT_EQ(wrong, 6);
  EXPECT_EQ(r.status, 429);
  EXPECT_EQ(S(r.Json(), "code"), "too_many_attempts");
  EXPECT_NE(S(r.Json(), "msg").find("try again in"), std::string::npos) << r.body;
  int64_t retry = I(r.Json(), "retry_after");
  EXPECT_GT(retry, 0);
  // The right password is refused too during the wait. If it were let through, a guesser would
  // still learn when a guess was correct.
  EXPECT_EQ(login(a.email, "secret12").status, 429);
  EXPECT_EQ(login("l" + a.email.substr(1), "secret12").status, 429) << "the same account in other letters";
  // ...but not another account's, and not once the time has passed.
  EXPECT_EQ(login(b.email, "secret12").status, 200);
  // Moves on by exactly the number of seconds the server gave, so the wait must be over at that
  // moment and not one second later.
  now += retry;
  EXPECT_EQ(login(a.email, "secret12").status, 200);

  // Logins from one address run out too, whoever they are for.
  int logins = 0;
  // A different address each time keeps the limit per account out of play, so the one that stops
  // this loop is the limit for the sender. If none did, the loop would end at 60 and both the
  // status and the upper bound would fail.
  while (logins < 60 && (r = login("nobody" + std::to_string(logins) + "@example.test", "x")).status == 401)
    ++logins;
  EXPECT_EQ(r.status, 429);
  EXPECT_GE(logins, 20);
  EXPECT_LE(logins, 30);
}

TEST_F(Rest, EveryRouteButSignInAsksWhoIsAsking) {
  const char* routes[][2] = {
      {"GET", "/api/v1/users/me"},
      {"PUT", "/api/v1/users/me"},
      {"GET", "/api/v1/users/me/inventories"},
      {"GET", "/api/v1/users/me/inventory_items"},
      {"GET", "/api/v1/users/me/transactions"},
      {"GET", "/api/v1/users/me/tradable_inventory_item_purchases"},
      {"GET", "/api/v1/properties/user"},
      {"GET", "/api/v1/properties/user/items/x"},
      {"GET", "/api/v1/stores/internal/catalogs/cardc"},
      {"POST", "/api/v1/stores/internal/purchases"},
      {"POST", "/api/v1/stores/internal/purchases/upgrades"},
      {"POST", "/api/v1/stores/internal/redeem"},
      {"GET", "/api/v1/stores/rewards/info/daily"},
      {"GET", "/api/v1/stores/periodic_rewards/daily/status"},
      {"GET", "/api/v1/stores/periodic_rewards/daily/claim"},
      {"POST", "/api/v1/events/active_deck"},
      {"GET", "/api/v1/friends"},
      {"POST", "/api/v1/friends"},
      {"GET", "/api/v1/groups"},
      {"POST", "/api/v1/groups"},
      {"GET", "/api/v1/friendgroups"},
      {"GET", "/api/v1/auth/token/refresh"},
      {"GET", "/market"},
      {"GET", "/item/x"},
      {"POST", "/wallet"},
  };
  // The token is empty, and the bodies and ids are mostly nonsense on purpose. A 401 for each of
  // them shows that the caller is checked first: an unknown item gives 401 here, not 404, and an
  // empty purchase gives 401, not 400.
  for (const auto& r : routes) {
    auto reply = Http(server.port(), r[0], r[1], "{}", "");
    EXPECT_EQ(reply.status, 401) << r[0] << " " << r[1];
  }
  // The counterpart to the list: this route must answer without a token.
  EXPECT_EQ(server.Get("/api/v1/server", "").status, 200);
}

TEST_F(Rest, AStrangerCanNeitherReadNorSpendAnotherPlayersThings) {
  Account alice = server.SignUp("Alice"), bob = server.SignUp("Bob");
  std::string aliceCard = S(Cards(server, alice).at(0), "id");
  EXPECT_EQ(server.Get("/api/v1/properties/user/items/" + aliceCard, alice.token).status, 200);
  // The answer is 404 and not 403, so a stranger is not told that the card exists and belongs to
  // someone else.
  EXPECT_EQ(server.Get("/api/v1/properties/user/items/" + aliceCard, bob.token).status, 404);
  EXPECT_EQ(server.Get("/item/" + aliceCard, bob.token).status, 404);

  // Taken before Bob's attempts and compared after them, to show that none was charged to Alice.
  int64_t coins = Balance(server, alice, "coin");
  auto upgrade = server.Post(
      "/api/v1/stores/internal/purchases/upgrades",
      json::serialize(json::object{{"store_listing_id", "upgrade-ctu-bat"}, {"item_id", aliceCard}}),
      bob.token);
  EXPECT_EQ(S(upgrade.Json(), "status"), "error");
  auto list = server.Post("/api/v1/events/list_on_market",
                          json::serialize(json::object{{"card", aliceCard}, {"price", 5}}), bob.token);
  EXPECT_EQ(list.status, 409) << "Bob has no wallet, and the card is not his either";
  // Listing checks for a wallet before it looks at the card, so without one Bob gets 409 whoever
  // owns the card. Opening a wallet gets him past that check, and the next attempt then tests
  // ownership itself and gives 404.
  server.Post("/wallet", json::serialize(json::object{{"userId", "1"}, {"orvaneId", bob.id}}), bob.token);
  list = server.Post("/api/v1/events/list_on_market",
                     json::serialize(json::object{{"card", aliceCard}, {"price", 5}}), bob.token);
  EXPECT_EQ(list.status, 404);
  EXPECT_EQ(
      server
          .Post("/wallet", json::serialize(json::object{{"userId", "1"}, {"orvaneId", alice.id}}), bob.token)
          .status,
      403);
  EXPECT_EQ(Balance(server, alice, "coin"), coins);
  EXPECT_EQ(Cards(server, alice).size(), 12u);

  // Bob's deck may not name Alice's cards.
  server.Post("/api/v1/events/active_deck",
              json::serialize(json::object{{"deck", json::array{json::value(aliceCard)}}}), bob.token);
  auto props = server.Get("/api/v1/properties/user", bob.token).Json();
  EXPECT_TRUE(props.as_object().at("ad_current").as_array().empty());

  // Alice's group is hers to change; a private group keeps its members to itself.
  auto group =
      server.Post("/api/v1/groups", R"({"name":"Nets","desc":"d","avatar":"","access":true})", alice.token)
          .Json();
  // Made with access set to true, which means private here: an outsider is refused its member list
  // below. Groups answer a stranger with 403, while a friend group answers 404 as though it did
  // not exist.
  std::string gid = S(group, "id");
  EXPECT_EQ(Http(server.port(), "PUT", "/api/v1/groups/" + gid,
                 R"({"name":"Mine","desc":"","avatar":"","access":false})", bob.token)
                .status,
            403);
  EXPECT_EQ(Http(server.port(), "DELETE", "/api/v1/groups/" + gid, "", bob.token).status, 403);
  EXPECT_EQ(server.Get("/api/v1/groups/" + gid + "/members", bob.token).status, 403);
  auto fg = server
                .Post("/api/v1/friendgroups", R"({"name":"Pals","list":"","id":"","desc":"","avatar":""})",
                      alice.token)
                .Json();
  EXPECT_EQ(Http(server.port(), "DELETE", "/api/v1/friendgroups/" + S(fg, "id"), "", bob.token).status, 404);
}

TEST_F(Rest, PurchasesMoveExactlyTheirPriceAndNeverTwice) {
  Account a = server.SignUp("Buyer");
  ASSERT_EQ(Balance(server, a, "coin"), 1000);
  ASSERT_EQ(Balance(server, a, "star"), 50);
  auto catalog = server.Get("/api/v1/stores/internal/catalogs/cardc", a.token).Json();
  EXPECT_EQ(catalog.as_object().at("items").as_array().size(), 20u);

  auto buy = [&](const std::string& listing) {
    return server.Post("/api/v1/stores/internal/purchases",
                       json::serialize(json::object{{"store_listing_id", listing}}), a.token);
  };
  auto first = buy("card-cut_shot");  // 600 coins
  EXPECT_EQ(first.body, "\"ok\"");
  // The starting 1000 coins less the price of 600 leave 400, and the 12 starting cards become 13.
  // Both numbers must still hold after the refused purchases that follow.
  EXPECT_EQ(Balance(server, a, "coin"), 400);
  EXPECT_EQ(Cards(server, a).size(), 13u);
  auto twice = buy("card-cut_shot");
  EXPECT_EQ(S(twice.Json(), "code"), "already_owned");
  auto tooDear = buy("card-lofted_drive");  // 1000 coins
  EXPECT_EQ(S(tooDear.Json(), "code"), "insufficient_balance");
  EXPECT_EQ(Balance(server, a, "coin"), 400);
  EXPECT_EQ(Cards(server, a).size(), 13u);
  EXPECT_EQ(buy("nothing-like-this").status, 404);

  // A coin pack is paid in stars and answers with both totals.
  auto pack = buy("pack-coins-5000").Json().as_object();
  EXPECT_EQ(pack.at("status").as_string(), "ok");
  EXPECT_EQ(pack.at("changes").as_array()[0].as_object().at("code").as_string(), "coin");
  // The first change is what was received, 400 + 5000 = 5400 coins. The second is what was paid
  // with: 5 of the 50 stars are left, so the pack cost 45. Clients read these by position, so the
  // order matters to this check.
  EXPECT_EQ(pack.at("changes").as_array()[0].as_object().at("total").as_int64(), 5400);
  EXPECT_EQ(pack.at("changes").as_array()[1].as_object().at("total").as_int64(), 5);
  EXPECT_EQ(S(buy("pack-coins-1000").Json(), "code"), "insufficient_balance");
  EXPECT_EQ(Balance(server, a, "star"), 5);

  // An upgrade needs card XP first; nothing is paid for a refusal.
  std::string card = S(Cards(server, a).at(0), "id");
  auto up = server.Post(
      "/api/v1/stores/internal/purchases/upgrades",
      json::serialize(json::object{{"store_listing_id", "upgrade-ctu-bat"}, {"item_id", card}}), a.token);
  EXPECT_EQ(S(up.Json(), "code"), "not_enough_xp");
  EXPECT_EQ(Balance(server, a, "coin"), 5400);

  auto redeem = [&](const std::string& code) {
    return server.Post("/api/v1/stores/internal/redeem",
                       json::serialize(json::object{{"code", code}, {"status", ""}, {"quantity", ""}}),
                       a.token);
  };
  auto r1 = redeem("PITCHFALL500").Json();
  EXPECT_EQ(S(r1, "status"), "ok");
  EXPECT_EQ(S(r1, "quantity"), "500");
  EXPECT_EQ(S(redeem("PITCHFALL500").Json(), "code"), "already_redeemed");
  EXPECT_EQ(S(redeem("NOSUCHCODE").Json(), "code"), "invalid_code");
  EXPECT_EQ(Balance(server, a, "coin"), 5900);
  EXPECT_EQ(S(redeem("no_ads").Json(), "status"), "ok");

  // The ledger tells the same story, the item that came with a code included.
  auto ledger = server.Get("/api/v1/users/me/transactions", a.token).Json().as_array();
  // Adds up the coin rows, credits as plus and debits as minus: 1000 - 600 + 5000 + 500 = 5900,
  // the same as the balance. This works only if the starting coins have a row of their own and the
  // refused purchases left none.
  int64_t net = 0, noAds = 0;
  for (const auto& row : ledger) {
    if (S(row, "item") == "coin")
      net += row.as_object().at("cr").as_bool() ? I(row, "quantity") : -I(row, "quantity");
    if (S(row, "item") == "no_ads") noAds += I(row, "quantity");
  }
  EXPECT_EQ(net, 5900);
  EXPECT_EQ(noAds, 1);
}

TEST_F(Rest, TheDailyRewardPaysOncePerDayAndKeepsItsRun) {
  Account a = server.SignUp("Daily");
  // Rounds down to midnight UTC and adds an hour, so that whole multiples of 86400 always land on
  // another calendar day. For example, 1700000000 becomes 1699920000 + 3600 = 1699923600.
  int64_t day0 = (std::time(nullptr) / 86400) * 86400 + 3600;
  server.app().SetClockForTests([day0] { return day0; });
  // Status only reports what a claim would give, and claim pays it. Both capture the account by
  // reference, so they use the new token after each Login below.
  auto status = [&] { return server.Get("/api/v1/stores/periodic_rewards/daily/status", a.token).Json(); };
  auto claim = [&] { return server.Get("/api/v1/stores/periodic_rewards/daily/claim", a.token).Json(); };
  auto def = server.Get("/api/v1/stores/rewards/info/daily", a.token).Json();
  EXPECT_EQ(def.as_object().at("items").as_array().size(), 28u);

  EXPECT_EQ(S(status(), "reward_status"), "incr");
  int64_t before = Balance(server, a, "coin");
  auto c1 = claim();
  EXPECT_EQ(S(c1, "reward_status"), "incr");
  EXPECT_EQ(I(c1, "current"), 1);
  // The amount is taken from the reply and then compared with the change in balance, so the test
  // holds whatever the first day's reward is.
  int64_t gained =
      c1.as_object().at("rewards").as_object().at("changes").as_array()[0].as_object().at("value").as_int64();
  EXPECT_EQ(Balance(server, a, "coin"), before + gained);
  auto again = claim();
  // A second claim on the same day is answered normally but pays nothing, and "last" names the day
  // of the run already claimed.
  EXPECT_EQ(S(again, "reward_status"), "no_reward");
  EXPECT_EQ(I(again, "last"), 1);
  EXPECT_EQ(Balance(server, a, "coin"), before + gained);

  server.app().SetClockForTests([day0] { return day0 + 86400; });
  // The clock jump can take the old access token past its expiry, so the account signs in again
  // before asking. Without this the replies could be 401 errors instead of reward states.
  server.Login(a);
  auto next = status();
  EXPECT_EQ(S(next, "reward_status"), "incr");
  EXPECT_EQ(I(next, "current"), 2);
  EXPECT_EQ(I(claim(), "current"), 2);
  server.app().SetClockForTests([day0] { return day0 + 4 * 86400; });
  server.Login(a);
  // The last claim was on the second day and the clock is now on the fifth, so two days went by
  // unclaimed. The run starts over at 1 instead of going on to 3.
  auto missed = status();
  EXPECT_EQ(S(missed, "reward_status"), "reset");
  EXPECT_EQ(I(missed, "current"), 1);
}

TEST_F(Rest, BadInputGetsAnErrorAndTheServerCarriesOn) {
  Account a = server.SignUp("Careless");
  auto notJson = server.Post("/api/v1/stores/internal/purchases", "{not json", a.token);
  EXPECT_EQ(notJson.status, 400);
  EXPECT_EQ(S(notJson.Json(), "status"), "error");
  // This is valid JSON but an array, so it gets past the parser and must be refused by the check
  // that a body is an object.
  EXPECT_EQ(server.Post("/api/v1/auth/email/login", "[1,2,3]", "").status, 400);
  // The text alone is 102400 bytes, which is over the body limit. The refusal is for size, with
  // 413, before the handle matters at all.
  auto huge =
      server.Post("/api/v1/friends", "{\"handle\":\"" + std::string(100 * 1024, 'x') + "\"}", a.token);
  EXPECT_EQ(huge.status, 413);
  EXPECT_EQ(server.Get("/api/v1/no/such/thing", a.token).status, 404);
  // "%zz" is not a percent sign followed by two hex digits, so the path cannot be decoded. That is
  // a bad request, not a group that was not found.
  EXPECT_EQ(server.Get("/api/v1/groups/%zz", a.token).status, 400);
  // A client that asks before sending its body is told to go on.
  std::string body = R"({"email":"nobody@example.test","password":"x"})";
  std::string asked =
      RawExchange(server.port(),
                  "POST /api/v1/auth/email/login HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                  "Content-Type: application/json\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  // A search from the end limited to position 0 tests whether the text starts with this line. The
  // interim reply must come first, and the real answer, 401 for an unknown address, follows on the
  // same connection.
  EXPECT_EQ(asked.rfind("HTTP/1.1 100 Continue", 0), 0u) << asked;
  EXPECT_NE(asked.find("HTTP/1.1 401"), std::string::npos) << asked;
  std::string garbage = RawExchange(server.port(), "\x01\x02 nonsense\r\n\r\n");
  EXPECT_NE(garbage.find("400"), std::string::npos);
  // A string where a number belongs is read as nothing, not as a crash.
  auto odd = server.Post("/api/v1/events/list_on_market", R"({"card":17,"price":"lots"})", a.token);
  // Any error status will do; the request after it is what shows that the server still answers
  // normally.
  EXPECT_GE(odd.status, 400);
  EXPECT_EQ(server.Get("/api/v1/users/me", a.token).status, 200);
}

TEST_F(Rest, FriendsGroupsAndFriendGroups) {
  Account a = server.SignUp("Ann"), b = server.SignUp("Ben");
  auto sent =
      server.Post("/api/v1/friends", json::serialize(json::object{{"handle", b.handle}}), a.token).Json();
  EXPECT_EQ(S(sent, "status"), "ok");
  EXPECT_EQ(S(server.Post("/api/v1/friends", R"({"handle": "nobody_here"})", a.token).Json(), "status"),
            "error");
  auto bList = server.Get("/api/v1/friends", b.token).Json().as_array();
  ASSERT_EQ(bList.size(), 1u);
  // The state depends on who is looking: 2 for the invited player, 1 for the one who sent the
  // invitation and 0 for both once it is accepted.
  EXPECT_EQ(I(bList[0], "state"), 2) << "Ben sees an invitation";
  EXPECT_EQ(server.Get("/api/v1/friends", a.token).Json().as_array()[0].as_object().at("state").as_int64(),
            1);
  // Only the invited player may accept.
  EXPECT_EQ(server
                .Post("/api/v1/friends/" + b.id + "/actions",
                      json::serialize(json::object{{"id", b.id}, {"action", "accept"}}), a.token)
                .status,
            409);
  EXPECT_EQ(server
                .Post("/api/v1/friends/" + a.id + "/actions",
                      json::serialize(json::object{{"id", a.id}, {"action", "accept"}}), b.token)
                .status,
            200);
  EXPECT_EQ(I(server.Get("/api/v1/friends", a.token).Json().as_array()[0], "state"), 0);

  auto fg = server
                .Post("/api/v1/friendgroups", R"({"name":"Team","list":"","id":"","desc":"d","avatar":""})",
                      a.token)
                .Json();
  std::string fgId = S(fg, "id");
  auto added = server
                   .Post("/api/v1/friendgroup/" + fgId + "/friends",
                         json::serialize(json::object{{"id", fgId}, {"member_id", b.handle}}), a.token)
                   .Json();
  EXPECT_EQ(S(added, "status"), "ok");
  Account c = server.SignUp("Cid");
  auto stranger = server
                      .Post("/api/v1/friendgroup/" + fgId + "/friends",
                            json::serialize(json::object{{"id", fgId}, {"member_id", c.id}}), a.token)
                      .Json();
  EXPECT_EQ(S(stranger, "status"), "error") << "only friends join a friend group";
  auto info = server.Get("/api/v1/friendgroups/" + fgId, b.token).Json().as_object();
  // The two members are Ann, who made the group, and Ben. Ben can read it because he now belongs
  // to it.
  EXPECT_EQ(info.at("members").as_array().size(), 2u);

  // A private group: joining asks, the admin approves, a member may not approve.
  auto g =
      server.Post("/api/v1/groups", R"({"name":"Club","desc":"","avatar":"","access":true})", a.token).Json();
  std::string gid = S(g, "id");
  server.Post("/api/v1/groups/" + gid + "/actions",
              json::serialize(json::object{{"id", gid}, {"action", "join"}}), b.token);
  server.Post("/api/v1/groups/" + gid + "/actions",
              json::serialize(json::object{{"id", gid}, {"action", "join"}}), c.token);
  auto requests = server.Get("/api/v1/groups/" + gid + "/members/filter/requests", a.token).Json().as_array();
  // Neither join takes effect at once, because the group is private; both wait in the list that
  // the admin reads.
  EXPECT_EQ(requests.size(), 2u);
  auto approve = [&](const Account& who, const std::string& member) {
    return server.Post(
        "/api/v1/groups/" + gid + "/members/" + member + "/actions",
        json::serialize(json::object{{"id", gid}, {"member_id", member}, {"action", "approve"}}), who.token);
  };
  EXPECT_EQ(approve(a, b.id).status, 200);
  // The order matters: Ben has just become a member, so this shows that membership alone does not
  // give the right to approve.
  EXPECT_EQ(approve(b, c.id).status, 403);
  auto mine = server.Get("/api/v1/groups", b.token).Json().as_array();
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(I(mine[0], "role"), 1);
  // Ann and Ben only. Cid's request is still waiting and does not count as membership.
  EXPECT_EQ(server.Get("/api/v1/groups/" + gid + "/members", b.token).Json().as_array().size(), 2u);
  // Part of the name in lower case finds "Club", and a player outside the group can find it
  // although it is private. The reply is a single group object, not a list.
  EXPECT_EQ(S(server.Post("/api/v1/groups/search", R"({"name":"clu"})", c.token).Json(), "id"), gid);
}

TEST_F(Rest, TheCardMarketTradesTokensForStars) {
  Account a = server.SignUp("Trader");
  auto market = server.Get("/market", a.token).Json().as_array();
  ASSERT_EQ(market.size(), 5u) << "the house players' listings";
  // The cheapest listing: the house Hook Shot at 35 stars.
  json::object listing;
  for (const auto& m : market) {
    if (S(m, "code") == "hook_shot") listing = m.as_object();
  }
  ASSERT_FALSE(listing.empty());
  json::object buy{{"card", listing.at("id")}, {"seller", listing.at("seller")}};
  // The refusal must leave the listing for sale, since the same request is sent again once a
  // wallet exists.
  EXPECT_EQ(server.Post("/api/v1/events/buy_card", json::serialize(buy), a.token).status, 409)
      << "no wallet yet";
  auto wallet =
      server.Post("/wallet", json::serialize(json::object{{"userId", "84"}, {"orvaneId", a.id}}), a.token)
          .Json();
  EXPECT_EQ(S(wallet, "wallet").substr(0, 3), "tz1");
  EXPECT_EQ(S(server.Get("/api/v1/properties/user", a.token).Json(), "tz_wallet"), S(wallet, "wallet"));
  EXPECT_EQ(server.Post("/api/v1/events/buy_card", json::serialize(buy), a.token).status, 200);
  // The 50 starting stars less the price of 35 leave 15, and the market goes from five listings to
  // four.
  EXPECT_EQ(Balance(server, a, "star"), 15);
  EXPECT_EQ(server.Post("/api/v1/events/buy_card", json::serialize(buy), a.token).status, 404) << "sold once";
  EXPECT_EQ(server.Get("/market", a.token).Json().as_array().size(), 4u);

  json::object bought;
  // The bought card is looked up by code among the player's cards, because its id there is what
  // the item, listing and market calls below need.
  for (const auto& c : Cards(server, a)) {
    if (S(c, "code") == "hook_shot") bought = c.as_object();
  }
  ASSERT_FALSE(bought.empty());
  EXPECT_TRUE(bought.at("properties").as_object().contains("tz_hash"));
  auto history = server.Get("/api/v1/users/me/tradable_inventory_item_purchases", a.token).Json().as_object();
  ASSERT_EQ(history.at("rows").as_array().size(), 1u);
  EXPECT_EQ(S(history.at("rows").as_array()[0], "state"), "purchased");
  auto item = server.Get("/item/" + std::string(bought.at("id").as_string()), a.token).Json();
  EXPECT_EQ(S(item, "name"), "Hook Shot");

  // Listed, the card cannot be upgraded or played; delisted, it is back.
  std::string id(bought.at("id").as_string());
  EXPECT_EQ(server
                .Post("/api/v1/events/list_on_market",
                      json::serialize(json::object{{"card", id}, {"price", 0}}), a.token)
                .status,
            400);
  EXPECT_EQ(server
                .Post("/api/v1/events/list_on_market",
                      json::serialize(json::object{{"card", id}, {"price", 60}}), a.token)
                .status,
            200);
  // Finds the player's own listing by comparing the seller with the wallet address. The id the
  // market gives for that listing, not the one from the inventory, is what the delisting call is
  // sent.
  std::string mine;
  for (const auto& m : Arr(server.Get("/market", a.token))) {
    if (S(m, "seller") == S(wallet, "wallet")) mine = S(m, "id");
  }
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(
      server.Post("/api/v1/events/delist_from_market", json::serialize(json::object{{"card", mine}}), a.token)
          .status,
      200);
  // A common card does not become a token.
  std::string common = S(Cards(server, a).at(0), "id");
  EXPECT_EQ(
      server.Post("/api/v1/events/mint_nft", json::serialize(json::object{{"card", common}}), a.token).status,
      409);
  EXPECT_EQ(server.Post("/api/v1/events/no_such_event", "{}", a.token).status, 404);
  // Sent with no body at all, which this event must accept, while an event name that does not
  // exist gives 404 even with a valid body.
  EXPECT_EQ(Http(server.port(), "POST", "/api/v1/events/inventory_sync", "", a.token).status, 200);
}

TEST(RestRestart, AccountsItemsAndTheLedgerSurviveARestart) {
  auto dir = FreshDir("restart");
  // Points both servers at one directory, so the second starts from whatever the first left on
  // disk.
  auto sameData = [&](pfserver::ServerOptions& o) { o.dataDir = dir; };
  Account a;
  std::string firstKey;
  {
    // The inner block matters: the first server is destroyed at its end, before the second opens
    // the same files. The account object lives outside it so that its token can be tried on the
    // second server.
    TestServer first(sameData);
    a = first.SignUp("Keeper");
    first.Post("/api/v1/stores/internal/purchases", R"({"store_listing_id": "card-sweep"})", a.token);
    first.Post("/api/v1/friendgroups", R"({"name":"Still here","list":"","id":"","desc":"","avatar":""})",
               a.token);
  }
  TestServer second(sameData);
  // The token was issued by the first server, so it is accepted only if the signing key was saved
  // and loaded again. This comes before the new login, which would replace the token being tested.
  EXPECT_EQ(second.Get("/api/v1/users/me", a.token).status, 200) << "the same key signs and checks";
  second.Login(a);
  // The card took 700 of the 1000 starting coins. A balance of 300 and 13 cards also show that the
  // starting gifts are not handed out again on restart.
  EXPECT_EQ(Balance(second, a, "coin"), 300);
  EXPECT_EQ(Cards(second, a).size(), 13u);
  EXPECT_EQ(Arr(second.Get("/api/v1/friendgroups", a.token)).size(), 1u);
  EXPECT_EQ(Arr(second.Get("/api/v1/users/me/transactions", a.token)).size(), 3u);
  EXPECT_EQ(Arr(second.Get("/market", a.token)).size(), 5u) << "the house players are made once";
  std::filesystem::remove_all(dir);
}

TEST(RestWorkers, PasswordsAreHashedOffTheLoopWhichKeepsAnswering) {
  // The routes that hash hand the hash to a worker, unknown addresses included.
  pfserver::Content content = pfserver::Content::Load(SourceData());
  // The database lives in memory and the clock is fixed, so the routes can be called directly,
  // with no socket, server or files.
  pfserver::Database db(":memory:");
  pfserver::MigrateSchema(db);
  pfserver::StoreContext store{db, content, [] { return int64_t{1700000000}; }};
  pfserver::TokenSigner signer(std::string(32, 's'));
  pfserver::ServerOptions options;
  pfserver::RestContext rest{store, signer, options, "", pfserver::SignInLimits{}};
  pfserver::Router routes;
  pfserver::AddAuthRoutes(routes, rest);
  // Fills in by hand what the HTTP layer would take from the connection, including the remote
  // address and both forms of the path, since Dispatch is called directly.
  auto request = [](const std::string& path, const json::object& body) {
    pfserver::HttpRequest r;
    r.method = "POST";
    r.path = r.target = path;
    r.body = json::serialize(body);
    r.remote = "127.0.0.1";
    return r;
  };
  json::object signUp{{"email", "w@example.test"},
                      {"name", "W"},
                      {"password", "secret12"},
                      {"password_confirmation", "secret12"}};
  for (const auto& r :
       {request("/api/v1/auth/email/signup", signUp),
        request("/api/v1/auth/email/login", {{"email", "w@example.test"}, {"password", "x"}}),
        request("/api/v1/auth/email/login", {{"email", "nobody@example.test"}, {"password", "x"}})}) {
    auto reply = routes.Dispatch(r);
    // The check must stop the test here, because the next line reads through the deferred pointer.
    // The work is only looked for and never run in this part, so no password is hashed on the
    // calling thread.
    ASSERT_TRUE(reply.deferred) << r.body;
    EXPECT_TRUE(reply.deferred->work) << r.body;
  }
  EXPECT_EQ(pfserver::Accounts(store).PasswordOf("nobody@example.test").hash.rfind("scrypt$14$8$1$", 0), 0u)
      << "an unknown address is checked at a password's cost";

  // While one request's work waits on a worker, the loop answers the next.
  boost::asio::io_context io;
  std::promise<void> release;
  // A shared future can be copied, so the work closure can hold its own copy. It opens the gate
  // that the test closes on purpose to hold the worker.
  std::shared_future<void> released = release.get_future().share();
  // Set on the worker thread and read by the test thread, hence atomic.
  std::atomic<bool> working{false};
  pfserver::Router router;
  router.Add("GET", "/slow", [&](const pfserver::HttpRequest&, const pfserver::PathParams&) {
    pfserver::HttpResponse r;
    r.deferred = std::make_shared<pfserver::Deferred>();
    // Signals that it has started, then blocks until the test lets go. Run on the loop's own
    // thread, it would block the very request that is meant to be answered next, and the test
    // would hang.
    r.deferred->work = [&working, released] {
      working = true;
      released.wait();
    };
    r.deferred->finish = [] { return pfserver::HttpResponse{200, R"("slow")"}; };
    return r;
  });
  router.Add("GET", "/fast", [](const pfserver::HttpRequest&, const pfserver::PathParams&) {
    return pfserver::HttpResponse{200, R"("fast")"};
  });
  // The server needs a realtime endpoint to be constructed, but this test opens no sockets of that
  // kind. Returning no id from Open turns every one of them away.
  struct NoRealtime : pfserver::RealtimeEndpoint {
    std::optional<uint64_t> Open(const pfserver::HttpRequest&,
                                 std::shared_ptr<pfserver::SocketLink>) override {
      return std::nullopt;
    }
    void Message(uint64_t, std::string_view) override {}
    void Closed(uint64_t) override {}
  } realtime;
  // Held by pointer so that it can be destroyed at a chosen moment: after the loop has stopped and
  // before the io_context goes.
  auto http = std::make_unique<pfserver::HttpServer>(io, router, realtime);
  // Port 0 lets the system choose a free one, which is read back below. Listen returns something
  // that tests false on success. This check may leave the test early, so it comes before the
  // threads start: destroying a thread that has not been joined ends the program.
  ASSERT_FALSE(http->Listen(0));
  uint16_t port = http->Port();
  std::thread loop([&io] {
    // The guard keeps run() from returning while there is nothing to do, so the loop ends only
    // when it is stopped below.
    auto guard = boost::asio::make_work_guard(io);
    io.run();
  });
  HttpReply slow;
  // Http waits for its reply, so the slow request needs a thread of its own. That thread writes
  // slow, which is read only after the join.
  std::thread client([&] { slow = Http(port, "GET", "/slow"); });
  while (!working) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // By now the worker is known to be inside the slow work and cannot finish, because the gate is
  // still closed. A reply here therefore proves that the loop is free.
  auto fast = Http(port, "GET", "/fast");
  EXPECT_EQ(fast.status, 200);
  EXPECT_EQ(fast.body, R"("fast")");
  release.set_value();
  client.join();
  EXPECT_EQ(slow.status, 200);
  EXPECT_EQ(slow.body, R"("slow")");
  // Runs on the loop's thread, where the server's handlers run, so closing the listener does not
  // race with them. The loop is stopped only after that.
  boost::asio::post(io, [&] {
    http->StopAccepting();
    io.stop();
  });
  // The join comes first, so that no handler can still be using the server when it is destroyed.
  loop.join();
  http.reset();
}

}  // namespace
}  // namespace pftest

/*
 * Reads and writes the session's entries by key, in two device stores: tokens in the secret store,
 * everything else in the plain preferences. The macros at the end generate a getter and a setter
 * per entry, and these call the Read and Write helpers above them. The helpers are also used
 * directly by foundation::Preferences, so a change to how they store a value reaches both classes.
 * Reads are not always passive: ReadSecret may move an entry and ReadFlag may delete one.
 */
#include "foundation/preferences/session_preferences.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/storage/device_storage.h"

namespace Orvane {
namespace {

// These texts are the names of the entries on the device. Changing one leaves the stored value
// under the old name, and the setting then reads as missing.
constexpr std::string_view ACCESS_TOKEN = "AccessToken";
constexpr std::string_view REFRESH_TOKEN = "RefreshToken";
constexpr std::string_view GOOGLE_TOKEN = "Google_Token";
constexpr std::string_view FACEBOOK_TOKEN = "FB_Token";
constexpr std::string_view CARDSLIST = "CardsList";
constexpr std::string_view DECKCARDSLIST = "DeckCardsList";
constexpr std::string_view FIRST_VISIT = "FirstVisit";
constexpr std::string_view FB_FIRST_VISIT = "FB_FirstVisit";
constexpr std::string_view GOOGLE_FIRST_VISIT = "GOOGLE_FirstVisit";
constexpr std::string_view MUSIC = "Music";
constexpr std::string_view SOUNDS = "Sounds";
constexpr std::string_view VIBRATION = "Vibration";
constexpr std::string_view SKIPTUTORIAL = "SkipTutorial";
constexpr std::string_view SCROLLLAYOUT = "ScrollLayout";
constexpr std::string_view WELCOMESCREEN = "WelcomeTutorial";
constexpr std::string_view TUTORIALFIRST = "TutorialFirstStep";
constexpr std::string_view TUTORIALSECOND = "TutorialSecondStep";
constexpr std::string_view TUTORIALTHIRD = "TutorialThirdStep";
constexpr std::string_view TUTORIALBATTING = "TutorialBattingStep";
constexpr std::string_view TUTORIALCARDSELECTION = "CardSelectionStep";
// The stored names of these two differ from the constants and from the accessors Chips and Gems.
constexpr std::string_view CHIPS = "coin";
constexpr std::string_view GEMS = "star";
constexpr std::string_view LASTPLAYEDGAME = "LastPlayedGame";
constexpr std::string_view TUTORIALPROGRESSMENU = "TutorialProgressMenu";

// Returns a view into the given text, not a copy, so the result is valid only as long as that text
// is. Text made of nothing but white space gives an empty view.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal takes its length from a alone and would read
  // past the end of a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast is needed because std::tolower is undefined for negative values other than
           // EOF, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Gives no value for anything but the two words, so the caller can tell a damaged entry from a
// false one. " TRUE " gives true; "1" and an empty text give nothing.
std::optional<bool> SessionPreferences::ParseFlag(std::string_view text) {
  std::string_view word = Trim(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return std::nullopt;
}

std::string SessionPreferences::ReadSecret(std::string_view key) {
  engine::SecretStore& secrets = engine::DeviceStorage::Secrets();
  // The secret store wins: when it has the key, the plain store is not looked at.
  if (secrets.HasKey(key)) return secrets.GetString(key);
  // An entry left in the plain store by an older build moves into the secret store on first read.
  engine::Preferences& prefs = engine::DeviceStorage::Prefs();
  if (!prefs.HasKey(key)) return {};
  std::string value = prefs.GetString(key);
  // Stored in the new place before the old entry is deleted, so a stop between the two steps
  // leaves the value in at least one store.
  secrets.SetString(key, value);
  prefs.DeleteKey(key);
  return value;
}

void SessionPreferences::WriteSecret(std::string_view key, std::string_view value) {
  engine::DeviceStorage::Secrets().SetString(key, value);
  engine::Preferences& prefs = engine::DeviceStorage::Prefs();
  // Removes a plain copy that no read has moved yet, so the token does not stay behind in the
  // plain preferences.
  if (prefs.HasKey(key)) prefs.DeleteKey(key);
}

std::string SessionPreferences::ReadText(std::string_view key, std::string_view fallback) {
  return engine::DeviceStorage::Prefs().GetString(key, fallback);
}

void SessionPreferences::WriteText(std::string_view key, std::string_view value) {
  engine::DeviceStorage::Prefs().SetString(key, value);
}

bool SessionPreferences::ReadFlag(std::string_view key, bool fallback) {
  engine::Preferences& prefs = engine::DeviceStorage::Prefs();
  // A missing entry is normal and gives the fallback without a warning; only an entry with
  // unreadable text goes on to the warning below.
  if (!prefs.HasKey(key)) return fallback;
  std::string text = prefs.GetString(key, fallback ? "True" : "False");
  if (auto flag = ParseFlag(text)) return *flag;
  // Something else wrote the entry. It is set aside, as a damaged preferences file is, so the flag reads as
  // its default from now on and the warning is given once.
  engine::log::Warn("preference \"{}\" held \"{}\", not True or False; it reads as {} and is cleared", key,
                    text, fallback ? "True" : "False");
  // With the key gone, the next read takes the early return above. Without this, each read would
  // warn again.
  prefs.DeleteKey(key);
  return fallback;
}

// Writes the same two words that ParseFlag accepts, so a written flag reads back unchanged.
void SessionPreferences::WriteFlag(std::string_view key, bool value) {
  engine::DeviceStorage::Prefs().SetString(key, value ? "True" : "False");
}

int SessionPreferences::ReadInt(std::string_view key, int fallback) {
  return engine::DeviceStorage::Prefs().GetInt(key, fallback);
}

void SessionPreferences::WriteInt(std::string_view key, int value) {
  engine::DeviceStorage::Prefs().SetInt(key, value);
}

// Name is pasted after Set, so one use defines both accessors: AccessToken gives AccessToken() and
// SetAccessToken(). The class must declare both, with these exact types.
#define PF_SECRET_ENTRY(Name, Key)                                   \
  std::string SessionPreferences::Name() { return ReadSecret(Key); } \
  void SessionPreferences::Set##Name(std::string_view value) { WriteSecret(Key, value); }
#define PF_TEXT_ENTRY(Name, Key)                                   \
  std::string SessionPreferences::Name() { return ReadText(Key); } \
  void SessionPreferences::Set##Name(std::string_view value) { WriteText(Key, value); }
// Default is what the getter returns when the entry is missing or unreadable; the setter does not
// use it.
#define PF_FLAG_ENTRY(Name, Key, Default)                            \
  bool SessionPreferences::Name() { return ReadFlag(Key, Default); } \
  void SessionPreferences::Set##Name(bool value) { WriteFlag(Key, value); }
#define PF_INT_ENTRY(Name, Key)                           \
  int SessionPreferences::Name() { return ReadInt(Key); } \
  void SessionPreferences::Set##Name(int value) { WriteInt(Key, value); }

// ScrollLayout is the one flag here that defaults to true. A new entry needs its key constant
// above and a macro that fits its type; a token belongs in the secret macro, since the text macro
// would keep it in the plain store.
PF_SECRET_ENTRY(AccessToken, ACCESS_TOKEN)
PF_SECRET_ENTRY(RefreshToken, REFRESH_TOKEN)
PF_SECRET_ENTRY(Google_Token, GOOGLE_TOKEN)
PF_SECRET_ENTRY(Facebook_Token, FACEBOOK_TOKEN)
PF_TEXT_ENTRY(CardsList, CARDSLIST)
PF_TEXT_ENTRY(DeckCardsList, DECKCARDSLIST)
PF_FLAG_ENTRY(FirstVisit, FIRST_VISIT, false)
PF_FLAG_ENTRY(FB_FirstVisit, FB_FIRST_VISIT, false)
PF_FLAG_ENTRY(GOOGLE_FirstVisit, GOOGLE_FIRST_VISIT, false)
PF_FLAG_ENTRY(Music, MUSIC, false)
PF_FLAG_ENTRY(Sounds, SOUNDS, false)
PF_FLAG_ENTRY(Vibration, VIBRATION, false)
PF_FLAG_ENTRY(SkipTutorial, SKIPTUTORIAL, false)
PF_FLAG_ENTRY(ScrollLayout, SCROLLLAYOUT, true)
PF_FLAG_ENTRY(TutorialWelcome, WELCOMESCREEN, false)
PF_FLAG_ENTRY(TutorialFirstScreen, TUTORIALFIRST, false)
PF_FLAG_ENTRY(TutorialSecondScreen, TUTORIALSECOND, false)
PF_FLAG_ENTRY(TutorialThirdScreen, TUTORIALTHIRD, false)
PF_FLAG_ENTRY(TutorialBattingScreen, TUTORIALBATTING, false)
PF_FLAG_ENTRY(TutorialCardSelection, TUTORIALCARDSELECTION, false)
PF_INT_ENTRY(Chips, CHIPS)
PF_INT_ENTRY(Gems, GEMS)
PF_INT_ENTRY(LastPlayedGame, LASTPLAYEDGAME)
PF_INT_ENTRY(TutorialProgressMenu, TUTORIALPROGRESSMENU)

}  // namespace Orvane

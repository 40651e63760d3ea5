#pragma once
// What must survive a restart on the device: the platform tokens, the sign-in flag, the currency totals shown
// in the hub, sound and tutorial settings and the cached card lists. Every read and write goes straight to
// the device storage (engine::DeviceStorage); nothing is cached here.
//
// Flags are stored as the text "True" or "False" and read case-insensitively, ignoring blanks around the
// word; any other stored text (something else wrote it) is logged once, cleared, and reads as the flag's
// default. The four token entries live in the secret store, never in the plain preferences, and are never
// logged.
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

class SessionPreferences {
 public:
  // Tokens (secret store).
  static std::string AccessToken();
  static void SetAccessToken(std::string_view value);
  static std::string RefreshToken();
  static void SetRefreshToken(std::string_view value);
  static std::string Google_Token();
  static void SetGoogle_Token(std::string_view value);
  static std::string Facebook_Token();
  static void SetFacebook_Token(std::string_view value);

  // Cached JSON texts.
  static std::string CardsList();
  static void SetCardsList(std::string_view value);
  static std::string DeckCardsList();
  static void SetDeckCardsList(std::string_view value);

  // Flags.
  static bool FirstVisit();
  static void SetFirstVisit(bool value);
  static bool FB_FirstVisit();
  static void SetFB_FirstVisit(bool value);
  static bool GOOGLE_FirstVisit();
  static void SetGOOGLE_FirstVisit(bool value);
  static bool Music();
  static void SetMusic(bool value);
  static bool Sounds();
  static void SetSounds(bool value);
  static bool Vibration();
  static void SetVibration(bool value);
  static bool SkipTutorial();
  static void SetSkipTutorial(bool value);
  static bool ScrollLayout();
  static void SetScrollLayout(bool value);
  static bool TutorialWelcome();
  static void SetTutorialWelcome(bool value);
  static bool TutorialFirstScreen();
  static void SetTutorialFirstScreen(bool value);
  static bool TutorialSecondScreen();
  static void SetTutorialSecondScreen(bool value);
  static bool TutorialThirdScreen();
  static void SetTutorialThirdScreen(bool value);
  static bool TutorialBattingScreen();
  static void SetTutorialBattingScreen(bool value);
  static bool TutorialCardSelection();
  static void SetTutorialCardSelection(bool value);

  // Integers.
  static int Chips();
  static void SetChips(int value);
  static int Gems();
  static void SetGems(int value);
  static int LastPlayedGame();
  static void SetLastPlayedGame(int value);
  static int TutorialProgressMenu();
  static void SetTutorialProgressMenu(int value);

  // The forms, for the foundation's other preference stores that share these entries.
  static std::string ReadSecret(std::string_view key);
  static void WriteSecret(std::string_view key, std::string_view value);
  static std::string ReadText(std::string_view key, std::string_view fallback = {});
  static void WriteText(std::string_view key, std::string_view value);
  static bool ReadFlag(std::string_view key, bool fallback);
  static void WriteFlag(std::string_view key, bool value);
  static int ReadInt(std::string_view key, int fallback = 0);
  static void WriteInt(std::string_view key, int value);

  // Parses a stored flag text; empty when it is neither True nor False.
  static std::optional<bool> ParseFlag(std::string_view text);
};

}  // namespace Orvane

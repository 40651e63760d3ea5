#pragma once
// Two older stores over the same device preferences as Orvane::SessionPreferences: app settings, ad and
// reward bookkeeping and tokens (Preferences), and the per-game theme unlocks (SaveGameData). Each property
// reads or writes its entry at the moment it is called. Flags are stored as "True" or "False"; the token
// entries are the session's and live in the secret store.
#include <string>
#include <string_view>

namespace foundation {

class Preferences {
 public:
  static constexpr std::string_view PLAY_MUSIC = "PlayMusic";
  static constexpr std::string_view PLAY_SOUND = "PlaySound";
  static constexpr std::string_view COINS = "Coins";
  static constexpr std::string_view FIRST_VISIT = "FirstVisit";
  static constexpr std::string_view FB_FIRST_VISIT = "FB_FirstVisit";
  static constexpr std::string_view GOOGLE_FIRST_VISIT = "GOOGLE_FirstVisit";
  static constexpr std::string_view ADS_FREE = "AdsFree";
  static constexpr std::string_view GOOGLE_TOKEN = "Google_Token";
  static constexpr std::string_view FACEBOOK_TOKEN = "FB_Token";
  static constexpr std::string_view ACCESS_TOKEN = "AccessToken";
  static constexpr std::string_view REFRESH_TOKEN = "RefreshToken";
  static constexpr std::string_view REMOVEADS = "RemoveAds";
  static constexpr std::string_view INSTERSTITIAL_DELAY = "LoadInterstitialDelay";
  static constexpr std::string_view LASTPLAYED_INTERSTITIALTIME = "LastPlayedInterstitialTime";
  static constexpr std::string_view REDEEM_CODE = "RedeemCode";
  static constexpr std::string_view SHOW_AD = "ShowAd";
  static constexpr std::string_view VIDEO_TYPE = "VideoType";
  static constexpr std::string_view UNLOCKEDPROFILES = "UnlockedProfiles";

  // Twelve profile pictures unlocked, forty-eight locked.
  static std::string DefaultUnlockedProfiles() { return std::string(12, '1') + std::string(48, '0'); }

  static bool RemoveAds();
  static void SetRemoveAds(bool value);
  static bool ShowAd();
  static void SetShowAd(bool value);
  static int VideoType();
  static void SetVideoType(int value);
  static std::string RedeemCode();
  static void SetRedeemCode(std::string_view value);
  static bool PlayMusic();
  static void SetPlayMusic(bool value);
  static bool PlaySound();
  static void SetPlaySound(bool value);
  static bool FirstVisit();
  static void SetFirstVisit(bool value);
  static bool FB_FirstVisit();
  static void SetFB_FirstVisit(bool value);
  static bool GOOGLE_FirstVisit();
  static void SetGOOGLE_FirstVisit(bool value);
  static bool AdsFree();
  static void SetAdsFree(bool value);
  static std::string Google_Token();
  static void SetGoogle_Token(std::string_view value);
  static std::string Facebook_Token();
  static void SetFacebook_Token(std::string_view value);
  static std::string AccessToken();
  static void SetAccessToken(std::string_view value);
  static std::string RefreshToken();
  static void SetRefreshToken(std::string_view value);
  static int Coins();
  static void SetCoins(int value);
  static float LoadInterstitialTime();
  static void SetLoadInterstitialTime(float value);
  static std::string LastPlayedInterstitialTime();
  static void SetLastPlayedInterstitialTime(std::string_view value);
  static std::string UnlockedProfiles();
  static void SetUnlockedProfiles(std::string_view value);

  // In memory only: set by a game's theme-unlock store button outside the start scene, cleared by the home
  // menu when it starts.
  static inline bool IsStoreOpen = false;

  // Writes the first-run values of the settings that are missing, leaving the others alone.
  static void InitPrefs();
};

// "1" or "0" per theme of a game, in theme order; the first theme is unlocked from the start.
class SaveGameData {
 public:
  static constexpr std::string_view kDefault = "1000";
  static std::string TttThemes();
  static void SetTttThemes(std::string_view value);
  static std::string KvqThemes();
  static void SetKvqThemes(std::string_view value);
  static std::string XavThemes();
  static void SetXavThemes(std::string_view value);
  static std::string HozThemes();
  static void SetHozThemes(std::string_view value);
  static std::string YatThemes();
  static void SetYatThemes(std::string_view value);
  static std::string PevThemes();
  static void SetPevThemes(std::string_view value);
};

}  // namespace foundation

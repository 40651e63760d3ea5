#pragma once
// Small stored settings of the hub's rewarded-video road and the store flag. Flags are stored as "True" or
// "False" like the session preferences.
#include <string>

#include "foundation/preferences/session_preferences.h"

namespace foundation {

class Preferences {
 public:
  static bool ShowAd() { return Orvane::SessionPreferences::ReadFlag("ShowAd", false); }
  static void SetShowAd(bool value) { Orvane::SessionPreferences::WriteFlag("ShowAd", value); }
  static int VideoType() { return Orvane::SessionPreferences::ReadInt("VideoType", 0); }
  static void SetVideoType(int value) { Orvane::SessionPreferences::WriteInt("VideoType", value); }
  static std::string RedeemCode() { return Orvane::SessionPreferences::ReadText("RedeemCode"); }
  static void SetRedeemCode(const std::string& value) {
    Orvane::SessionPreferences::WriteText("RedeemCode", value);
  }
  static bool RemoveAds() { return Orvane::SessionPreferences::ReadFlag("RemoveAds", false); }
  static void SetRemoveAds(bool value) { Orvane::SessionPreferences::WriteFlag("RemoveAds", value); }

  // Not stored: whether a store was opened from a popup outside the start scene.
  static inline bool IsStoreOpen = false;
};

}  // namespace foundation

/*
 * Maps each named setting to a device entry, giving the value to return when the entry is missing.
 * Almost all access goes through SessionPreferences, which sets the stored form of flags and the
 * place of tokens; only the interstitial delay goes to the device preferences directly. Nothing is
 * cached here, and reading a missing setting does not create it. InitPrefs writes starting values
 * for some of the entries, and for the first-visit flags these differ from the read defaults.
 */
#include "foundation/preferences/preferences.h"

#include "engine/storage/device_storage.h"
#include "foundation/preferences/session_preferences.h"

namespace foundation {

namespace {
using Store = Orvane::SessionPreferences;
engine::Preferences& Prefs() { return engine::DeviceStorage::Prefs(); }
}  // namespace

bool Preferences::RemoveAds() { return Store::ReadFlag(REMOVEADS, false); }
void Preferences::SetRemoveAds(bool value) { Store::WriteFlag(REMOVEADS, value); }
bool Preferences::ShowAd() { return Store::ReadFlag(SHOW_AD, false); }
void Preferences::SetShowAd(bool value) { Store::WriteFlag(SHOW_AD, value); }
int Preferences::VideoType() { return Store::ReadInt(VIDEO_TYPE, 0); }
void Preferences::SetVideoType(int value) { Store::WriteInt(VIDEO_TYPE, value); }
std::string Preferences::RedeemCode() { return Store::ReadText(REDEEM_CODE); }
void Preferences::SetRedeemCode(std::string_view value) { Store::WriteText(REDEEM_CODE, value); }
// The entry is "PlayMusic", apart from the "Music" entry behind SessionPreferences::Music, so
// changing one does not change the other. The same holds for "PlaySound" and "Sounds".
bool Preferences::PlayMusic() { return Store::ReadFlag(PLAY_MUSIC, true); }
void Preferences::SetPlayMusic(bool value) { Store::WriteFlag(PLAY_MUSIC, value); }
bool Preferences::PlaySound() { return Store::ReadFlag(PLAY_SOUND, true); }
void Preferences::SetPlaySound(bool value) { Store::WriteFlag(PLAY_SOUND, value); }
// Reads false while the entry is missing, but InitPrefs stores true for it. A new device therefore
// answers true only once InitPrefs has run. The other two first-visit flags work the same way.
bool Preferences::FirstVisit() { return Store::ReadFlag(FIRST_VISIT, false); }
void Preferences::SetFirstVisit(bool value) { Store::WriteFlag(FIRST_VISIT, value); }
bool Preferences::FB_FirstVisit() { return Store::ReadFlag(FB_FIRST_VISIT, false); }
void Preferences::SetFB_FirstVisit(bool value) { Store::WriteFlag(FB_FIRST_VISIT, value); }
bool Preferences::GOOGLE_FirstVisit() { return Store::ReadFlag(GOOGLE_FIRST_VISIT, false); }
void Preferences::SetGOOGLE_FirstVisit(bool value) { Store::WriteFlag(GOOGLE_FIRST_VISIT, value); }
bool Preferences::AdsFree() { return Store::ReadFlag(ADS_FREE, false); }
void Preferences::SetAdsFree(bool value) { Store::WriteFlag(ADS_FREE, value); }
// Tokens use the same keys as the accessors of SessionPreferences, so both classes see one value.
// A read can also write: ReadSecret moves an entry found in the plain store.
std::string Preferences::Google_Token() { return Store::ReadSecret(GOOGLE_TOKEN); }
void Preferences::SetGoogle_Token(std::string_view value) { Store::WriteSecret(GOOGLE_TOKEN, value); }
std::string Preferences::Facebook_Token() { return Store::ReadSecret(FACEBOOK_TOKEN); }
void Preferences::SetFacebook_Token(std::string_view value) { Store::WriteSecret(FACEBOOK_TOKEN, value); }
std::string Preferences::AccessToken() { return Store::ReadSecret(ACCESS_TOKEN); }
void Preferences::SetAccessToken(std::string_view value) { Store::WriteSecret(ACCESS_TOKEN, value); }
std::string Preferences::RefreshToken() { return Store::ReadSecret(REFRESH_TOKEN); }
void Preferences::SetRefreshToken(std::string_view value) { Store::WriteSecret(REFRESH_TOKEN, value); }
// Stored under "Coins", which is not the "coin" entry that SessionPreferences::Chips uses.
int Preferences::Coins() { return Store::ReadInt(COINS, 0); }
void Preferences::SetCoins(int value) { Store::WriteInt(COINS, value); }
// Floats go straight to the device preferences; a missing entry reads as 1800.
float Preferences::LoadInterstitialTime() { return Prefs().GetFloat(INSTERSTITIAL_DELAY, 1800); }
void Preferences::SetLoadInterstitialTime(float value) { Prefs().SetFloat(INSTERSTITIAL_DELAY, value); }
std::string Preferences::LastPlayedInterstitialTime() {
  return Store::ReadText(LASTPLAYED_INTERSTITIALTIME, "1/1/2022 00:00:00 PM");
}
void Preferences::SetLastPlayedInterstitialTime(std::string_view value) {
  Store::WriteText(LASTPLAYED_INTERSTITIALTIME, value);
}
std::string Preferences::UnlockedProfiles() {
  // The fallback is 60 characters long, 12 ones and then 48 zeros. It is only returned, so the
  // entry stays missing until the setter is called.
  return Store::ReadText(UNLOCKEDPROFILES, DefaultUnlockedProfiles());
}
void Preferences::SetUnlockedProfiles(std::string_view value) { Store::WriteText(UNLOCKEDPROFILES, value); }

void Preferences::InitPrefs() {
  engine::Preferences& prefs = Prefs();
  // Only presence is checked, so a stored false survives each later call. An entry that ReadFlag
  // cleared as unreadable counts as missing and gets true again.
  for (auto key : {PLAY_MUSIC, PLAY_SOUND, FIRST_VISIT, FB_FIRST_VISIT, GOOGLE_FIRST_VISIT})
    if (!prefs.HasKey(key)) Store::WriteFlag(key, true);
  // These two values equal the read defaults, so writing them changes no answer; it only makes the
  // entries exist.
  if (!prefs.HasKey(ADS_FREE)) Store::WriteFlag(ADS_FREE, false);
  if (!prefs.HasKey(COINS)) Store::WriteInt(COINS, 0);
}

// A missing entry reads as "1000": the first of four themes unlocked. The setters store the whole
// text as given, without checking its length or characters.
std::string SaveGameData::TttThemes() { return Store::ReadText("TttThemes", kDefault); }
void SaveGameData::SetTttThemes(std::string_view value) { Store::WriteText("TttThemes", value); }
// The key has KVQ in capitals, unlike the method name. It has to stay so, or unlocks already
// stored under it would no longer be found.
std::string SaveGameData::KvqThemes() { return Store::ReadText("KVQThemes", kDefault); }
void SaveGameData::SetKvqThemes(std::string_view value) { Store::WriteText("KVQThemes", value); }
std::string SaveGameData::XavThemes() { return Store::ReadText("XavThemes", kDefault); }
void SaveGameData::SetXavThemes(std::string_view value) { Store::WriteText("XavThemes", value); }
std::string SaveGameData::HozThemes() { return Store::ReadText("HozThemes", kDefault); }
void SaveGameData::SetHozThemes(std::string_view value) { Store::WriteText("HozThemes", value); }
std::string SaveGameData::YatThemes() { return Store::ReadText("YatThemes", kDefault); }
void SaveGameData::SetYatThemes(std::string_view value) { Store::WriteText("YatThemes", value); }
std::string SaveGameData::PevThemes() { return Store::ReadText("PevThemes", kDefault); }
void SaveGameData::SetPevThemes(std::string_view value) { Store::WriteText("PevThemes", value); }

}  // namespace foundation

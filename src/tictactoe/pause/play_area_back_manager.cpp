/*
 * Opens and closes the pause panel and applies the two stored mute settings to the audio service
 * and their icons. A toggle flips the stored value, saves it and then applies it, while enabling
 * the component applies both as stored. The panel and its button trade places: opening the one
 * hides the other.
 */
#include "tictactoe/pause/play_area_back_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "foundation/preferences/session_preferences.h"
#include "foundation/theme/kit.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {}  // namespace

void PlayAreaBackManager::OnCreate() {
  Instance = this;
  theme::SetShown(Backpanel, false);
}

void PlayAreaBackManager::OnDestroy() {
  // OnCreate takes the slot unconditionally, so a newer component may hold it by now; that one
  // must stay registered.
  if (Instance.Get() == this) Instance.Reset();
}

void PlayAreaBackManager::Click() { PlayEffect(*this, "ButtonClick_06"); }

// Service and image are checked separately, so the sound still changes without an icon and the
// icon without a service.
void PlayAreaBackManager::ApplyMusic(bool muted) {
  if (auto* audio = GetRuntime().Service<engine::Audio>()) audio->SetMusicMuted(muted);
  if (MusicImageDisplay) MusicImageDisplay->sprite = muted ? musicOffImage : musicOnImage;
}

void PlayAreaBackManager::ApplySounds(bool muted) {
  if (auto* audio = GetRuntime().Service<engine::Audio>()) audio->SetEffectsMuted(muted);
  if (SoundsImageDisplay) SoundsImageDisplay->sprite = muted ? soundsOffImage : soundsOnImage;
}

void PlayAreaBackManager::CheckSettings() {
  theme::SetShown(BackPanelBtn, true);
  ApplyMusic(Orvane::SessionPreferences::Music());
  ApplySounds(Orvane::SessionPreferences::Sounds());
}

void PlayAreaBackManager::Music() {
  Click();
  // The stored value is true when muted, so its negation is the new mute state: a stored false
  // becomes true and silences the music.
  bool muted = !Orvane::SessionPreferences::Music();
  Orvane::SessionPreferences::SetMusic(muted);
  ApplyMusic(muted);
}

void PlayAreaBackManager::Sounds() {
  // The click comes first: it is heard when the effects go quiet, not when they come back.
  Click();
  bool muted = !Orvane::SessionPreferences::Sounds();
  Orvane::SessionPreferences::SetSounds(muted);
  ApplySounds(muted);
}

void PlayAreaBackManager::BackButtonClick() {
  Click();
  if (IsPopOpened) {
    theme::SetShown(Backpanel, false);
    theme::SetShown(BackPanelBtn, true);
    IsPopOpened = false;
  } else {
    theme::SetShown(Backpanel, true);
    theme::SetShown(BackPanelBtn, false);
    IsPopOpened = true;
  }
}

void PlayAreaBackManager::BackPanelClick() {
  Click();
  theme::SetShown(Backpanel, true);
  theme::SetShown(BackPanelBtn, false);
}

void PlayAreaBackManager::CloseBtnClick() {
  Click();
  theme::SetShown(Backpanel, false);
  theme::SetShown(BackPanelBtn, true);
}

}  // namespace TicTacToe

#include "tictactoe/pause/play_area_back_manager.h"

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "foundation/preferences/session_preferences.h"
#include "tictactoe/sound.h"

namespace TicTacToe {

namespace {

void Show(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void PlayAreaBackManager::OnCreate() {
  Instance = this;
  Show(Backpanel, false);
}

void PlayAreaBackManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void PlayAreaBackManager::Click() { PlayEffect(*this, "ButtonClick_06"); }

void PlayAreaBackManager::ApplyMusic(bool muted) {
  if (auto* audio = GetRuntime().Service<engine::Audio>()) audio->SetMusicMuted(muted);
  if (MusicImageDisplay) MusicImageDisplay->sprite = muted ? musicOffImage : musicOnImage;
}

void PlayAreaBackManager::ApplySounds(bool muted) {
  if (auto* audio = GetRuntime().Service<engine::Audio>()) audio->SetEffectsMuted(muted);
  if (SoundsImageDisplay) SoundsImageDisplay->sprite = muted ? soundsOffImage : soundsOnImage;
}

void PlayAreaBackManager::CheckSettings() {
  Show(BackPanelBtn, true);
  ApplyMusic(Orvane::SessionPreferences::Music());
  ApplySounds(Orvane::SessionPreferences::Sounds());
}

void PlayAreaBackManager::Music() {
  Click();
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
    Show(Backpanel, false);
    Show(BackPanelBtn, true);
    IsPopOpened = false;
  } else {
    Show(Backpanel, true);
    Show(BackPanelBtn, false);
    IsPopOpened = true;
  }
}

void PlayAreaBackManager::BackPanelClick() {
  Click();
  Show(Backpanel, true);
  Show(BackPanelBtn, false);
}

void PlayAreaBackManager::CloseBtnClick() {
  Click();
  Show(Backpanel, false);
  Show(BackPanelBtn, true);
}

}  // namespace TicTacToe

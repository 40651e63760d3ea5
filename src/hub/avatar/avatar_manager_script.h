#pragma once
// The avatar picker: the game's free avatars, which anyone may use, and the platform's avatar catalog, locked
// until the player owns them. Picking an unlocked avatar stores it as the user's; a locked one opens the
// unlock popup.
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui.h"
#include "hub/popups/row_pool.h"
#include "platform/rest/records.h"

namespace hub {

class AvatarScrollScript;

// One cell of the picker.
class AvatarItemScript final : public engine::Component {
 public:
  engine::Ref<engine::Node> AvatarItem;
  engine::Ref<engine::ui::Image> DP, LockDP;
  engine::Ref<engine::Node> LockPanel;
  engine::SpritePtr Item;
  // The avatar's picture name: what the platform stores as the user's avatar.
  std::string ItemName;
  engine::Ref<engine::Node> Selected;
  bool isLocked = false;
  // The free avatar's picture name, or the catalog avatar's code.
  std::string id;

  void Setup(engine::SpritePtr sprite, std::string name);
  // Whether this cell is the user's avatar.
  bool Shows(const Orvane::Realtime::User* user) const;
  void Unlock();
  void HandleClick();
  void Unlocked();

 protected:
  void OnEnable() override { Unlock(); }
};

class AvatarScrollScript final : public engine::Component {
 public:
  // The free avatars by picture name.
  std::vector<std::string> ProfileImageList;
  std::vector<engine::Ref<AvatarItemScript>> AllAvatars;
  engine::Ref<AvatarSimpleObjectPool> pool;

  void RefreshDisplay() {
    RemoveItems();
    AddItems();
  }
  void RemoveItems();
  void AddItems();
  AvatarItemScript* CreateItem(engine::SpritePtr sprite, const std::string& name, bool checkLock,
                               const Orvane::Realtime::CatalogItem* entry);
  void OnGetUserData(const Orvane::Realtime::User* user);
  // Lets the faces' pixels go but `keep`'s; a face still shown elsewhere is made again when next drawn.
  void ReleaseFaces(const engine::Sprite* keep);

 protected:
  void OnStart() override;
};

class AvatarManagerScript final : public engine::Component {
 public:
  std::string Avatar;
  engine::Ref<engine::ui::Image> SelectedImg;
  engine::Ref<AvatarScrollScript> AvatarScroll;
  bool added = false;

  void ShowPanel(const std::string& avatar);
  void ClosePanel();
  void HidePanel() { node().SetActive(false); }
  void SetAvatar(const std::string& avatar);
  bool Shown() const { return node().ActiveInHierarchy(); }
  void DataAvailable();
  void OnGetUser(const Orvane::Realtime::User* user);

 protected:
  void OnStart() override;
  // A closed picker keeps none of its faces' pixels (a few dozen textures) but the user's own.
  void OnDisable() override;
};

}  // namespace hub

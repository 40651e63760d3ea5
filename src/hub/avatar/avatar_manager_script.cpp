/*
 * Fills the avatar picker from the free names and the cached catalog, and keeps it in step with
 * the signed-in user. The panel rebuilds the list when catalog data becomes available; each cell
 * comes from a pool, gets its picture and id, and is then marked as locked or selected. A click
 * goes to the start scene's manager, to store the avatar or to ask for an unlock. After an unlock
 * the cell updates the cached inventory, the platform's user and the balances. User events refresh
 * the selection marks and the large picture.
 */
#include "hub/avatar/avatar_manager_script.h"

#include "engine/core/log.h"
#include "engine/scene/listener.h"
#include "engine/scene/runtime.h"
#include "foundation/theme/kit.h"
#include "hub/common/hub_common.h"
#include "hub/sign_in/start_scene_ui_manager_script.h"
#include "platform/rest/orvane_api_manager.h"
#include "platform/rest/orvane_ingame_api_manager.h"

namespace hub {

using Orvane::Realtime::OrvaneApiManager;
using Orvane::Realtime::OrvaneIngameApiManager;

namespace {
// Must name a picture that AvatarSprite can find; otherwise OnGetUser would send this default
// again on each user event.
constexpr const char* kDefaultAvatar = "Profile1_SQ";

// The cache owns the user, so use the pointer at once and don't keep it. Null when there is no
// cache or no user in it.
const Orvane::Realtime::User* CachedUser() {
  auto cache = OrvaneIngameApiManager::Instance;
  return cache && cache->UserData ? cache->UserData.get() : nullptr;
}
}  // namespace

// --- Cell --------------------------------------------------------------------------------------------------

void AvatarItemScript::Setup(engine::SpritePtr sprite, std::string name) {
  if (DP) DP->sprite = sprite;
  if (LockDP) LockDP->sprite = sprite;
  Item = std::move(sprite);
  ItemName = std::move(name);
  // Cells are reused through the pool, so scale and position are set back each time.
  node().localScale = engine::Vec3::One();
  node().anchoredPosition = {};
}

bool AvatarItemScript::Shows(const Orvane::Realtime::User* user) const {
  // A store avatar is stored on the user by its picture's name, not by its catalog code.
  return user && !user->avatar.empty() && (user->avatar == id || user->avatar == ItemName);
}

// Brings the view in line with isLocked and doesn't change the flag: a locked cell shows the lock
// and no selection, an unlocked one is marked when it is the user's avatar. It also runs on each
// enable, which catches up with changes made while the picker was closed.
void AvatarItemScript::Unlock() {
  const auto* user = CachedUser();
  if (!isLocked && Selected) Selected->SetActive(Shows(user));
  if (isLocked && Selected) Selected->SetActive(false);
  theme::SetShown(LockPanel, isLocked);
}

void AvatarItemScript::HandleClick() {
  auto start = StartSceneUiManagerScript::Instance;
  if (!start) return;
  if (!isLocked) {
    // The picture name is stored, for catalog avatars too; only the unlock below goes by the
    // catalog code.
    start->UpdateUserAvatar(ItemName);
    return;
  }
  start->UnlockAvatar(id, Item, engine::WhileAlive(*this, [this] { Unlocked(); }));
}

void AvatarItemScript::Unlocked() {
  isLocked = false;
  theme::SetShown(LockPanel, false);
  // Added locally at once, without waiting for the inventory to be fetched again.
  if (auto cache = OrvaneIngameApiManager::Instance)
    cache->userInventoryList.List.push_back(Orvane::Realtime::UserInventoryItem(1, 1, id));
  auto facade = OrvaneApiManager::Instance;
  if (!facade || !facade->Client) return;
  OrvaneApiManager::Guard("avatar update", [&] {
    TolerateUnreadableReply("avatar update", [&] {
      // Reads the whole user, changes the avatar alone and sends it back, so the other fields keep
      // the values just read.
      if (auto user = facade->Client->UserGet()) {
        user->avatar = ItemName;
        facade->Client->UserUpdate(*user);
      }
    });
  });
  // Each refresh is wrapped on its own, so an unreadable user reply doesn't keep the balances from
  // being refreshed.
  TolerateUnreadableReply("user info", [&] { facade->GetUserInfo(); });
  TolerateUnreadableReply("balances", [&] { facade->RefreshChipsAndGems(); });
}

// --- List --------------------------------------------------------------------------------------------------

void AvatarScrollScript::OnStart() {
  if (auto facade = OrvaneApiManager::Instance) {
    facade->OnGetUser.Add(*this, [this](const Orvane::Realtime::User& user) { OnGetUserData(&user); });
  }
  // The event reports only later replies, so a user already in the cache is applied here.
  OnGetUserData(CachedUser());
}

void AvatarScrollScript::OnGetUserData(const Orvane::Realtime::User* user) {
  for (auto& cell : AllAvatars)
    if (cell && cell->Selected) cell->Selected->SetActive(cell->Shows(user));
}

void AvatarScrollScript::RemoveItems() {
  if (!pool) return;
  // A copy of the child list, because returning a row may move it to another parent while the loop
  // runs.
  std::vector<engine::Node*> children = node().Children();
  for (engine::Node* child : children) pool->ReturnObject(*child);
  AllAvatars.clear();
}

void AvatarScrollScript::AddItems() {
  for (const std::string& name : ProfileImageList)
    CreateItem(AvatarSprite(node(), name), name, false, nullptr);
  auto cache = OrvaneIngameApiManager::Instance;
  // Without a cache the picker offers the free avatars alone.
  if (!cache) return;
  for (const auto& entry : cache->AvatarsData.items)
    CreateItem(AvatarSprite(node(), entry.logo), entry.logo, true, &entry);
}

void AvatarScrollScript::ReleaseFaces(const engine::Sprite* keep) {
  for (auto& cell : AllAvatars) {
    // Compared by pointer: only a cell holding the very sprite passed as `keep` is spared, and a
    // null `keep` spares none.
    if (!cell || !cell->Item || cell->Item.get() == keep) continue;
    // Textures of other kinds are left as they are.
    if (auto* pixels = dynamic_cast<engine::DeferredTexture*>(cell->Item->texture.get())) pixels->Release();
  }
}

AvatarItemScript* AvatarScrollScript::CreateItem(engine::SpritePtr sprite, const std::string& name,
                                                 bool checkLock, const Orvane::Realtime::CatalogItem* entry) {
  if (!pool) return nullptr;
  engine::Node& row = pool->GetObject();
  // Named after the avatar it shows.
  row.name = name;
  row.SetParent(node());
  row.anchoredPosition = {};
  auto* cell = row.Get<AvatarItemScript>();
  if (!cell) return nullptr;
  cell->Setup(std::move(sprite), name);
  row.localScale = engine::Vec3::One();
  AllAvatars.emplace_back(*cell);
  const auto* user = CachedUser();
  if (!checkLock || !entry) {
    // For a free avatar the id and the picture name are the same text, so either comparison in
    // Shows finds it.
    cell->id = name;
    cell->isLocked = false;
    theme::SetShown(cell->LockPanel, false);
  } else {
    cell->id = entry->code;
    auto cache = OrvaneIngameApiManager::Instance;
    // Ownership is looked up by catalog code; with no cache the avatar counts as locked.
    if (cache && cache->InventoryItem(entry->code)) {
      cell->isLocked = false;
      theme::SetShown(cell->LockPanel, false);
      theme::SetShown(cell->Selected, cell->Shows(user));
    } else {
      cell->isLocked = true;
      theme::SetShown(cell->LockPanel, true);
    }
  }
  // Has to come last, as it reads the id and lock state set above. On a reused cell it also
  // replaces the selection mark left from the previous avatar.
  cell->Unlock();
  return cell;
}

// --- Panel -------------------------------------------------------------------------------------------------

void AvatarManagerScript::OnStart() {
  if (auto facade = OrvaneApiManager::Instance) {
    facade->OnGetUser.Add(*this, [this](const Orvane::Realtime::User& user) { OnGetUser(&user); });
  }
  if (auto cache = OrvaneIngameApiManager::Instance) {
    cache->DataAvailable.Add(*this, [this] { DataAvailable(); });
    // The data may have arrived before this subscription, so it is picked up here; `added`
    // prevents a second build.
    if (cache->available && !added) DataAvailable();
  }
}

void AvatarManagerScript::OnDisable() {
  if (AvatarScroll) AvatarScroll->ReleaseFaces(SelectedImg ? SelectedImg->sprite.get() : nullptr);
}

void AvatarManagerScript::ShowPanel(const std::string& avatar) {
  Avatar = avatar;
  node().SetActive(true);
}

void AvatarManagerScript::ClosePanel() { node().SetActive(false); }

void AvatarManagerScript::SetAvatar(const std::string& avatar) {
  Avatar = avatar;
  ClosePanel();
}

void AvatarManagerScript::DataAvailable() {
  if (AvatarScroll) {
    // The old rows go back first, so repeated data events rebuild the list and don't double it.
    AvatarScroll->RemoveItems();
    AvatarScroll->AddItems();
  }
  OnGetUser(CachedUser());
  added = true;
}

// With no user the default picture is only shown. A user whose avatar is empty or unknown also
// gets the default stored: for "" AvatarSprite returns null, so "Profile1_SQ" is displayed and
// sent to UpdateUserAvatar.
void AvatarManagerScript::OnGetUser(const Orvane::Realtime::User* user) {
  std::string avatar = user ? user->avatar : std::string();
  engine::SpritePtr picture = AvatarSprite(node(), avatar);
  if (picture) {
    if (SelectedImg) SelectedImg->sprite = picture;
    return;
  }
  if (SelectedImg) SelectedImg->sprite = AvatarSprite(node(), kDefaultAvatar);
  if (user)
    if (auto start = StartSceneUiManagerScript::Instance) start->UpdateUserAvatar(kDefaultAvatar);
}

}  // namespace hub

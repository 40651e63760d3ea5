#pragma once
// The device's two stores, reachable from code that has no owner to hand them over: the plain preferences and
// the secret store. The application installs them once at start-up; tests install temporary ones.
#include <stdexcept>

#include "engine/storage/preferences.h"
#include "engine/storage/secret_store.h"

namespace engine {

class DeviceStorageMissing : public std::logic_error {
 public:
  DeviceStorageMissing() : std::logic_error("device storage used before DeviceStorage::Install") {}
};

class DeviceStorage {
 public:
  // The stores must outlive their use; installing again replaces the earlier ones.
  static void Install(Preferences& prefs, SecretStore& secrets);
  static void Uninstall();
  static bool Installed();
  // Throw DeviceStorageMissing while nothing is installed.
  static Preferences& Prefs();
  static SecretStore& Secrets();
};

}  // namespace engine

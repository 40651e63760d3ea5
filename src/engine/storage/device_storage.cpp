/*
 * Keeps two process-wide pointers to stores owned elsewhere; Install and Uninstall change only the
 * pointers and free nothing.
 */
#include "engine/storage/device_storage.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<Preferences*> installedPrefs{nullptr};
std::atomic<SecretStore*> installedSecrets{nullptr};
}  // namespace

void DeviceStorage::Install(Preferences& prefs, SecretStore& secrets) {
  installedPrefs = &prefs;
  installedSecrets = &secrets;
}

void DeviceStorage::Uninstall() {
  installedPrefs = nullptr;
  installedSecrets = nullptr;
}

bool DeviceStorage::Installed() { return installedPrefs.load() && installedSecrets.load(); }

Preferences& DeviceStorage::Prefs() {
  // Loaded once, so the pointer checked is the one dereferenced even if another thread swaps it in
  // between.
  Preferences* prefs = installedPrefs.load();
  if (!prefs) throw DeviceStorageMissing();
  return *prefs;
}

SecretStore& DeviceStorage::Secrets() {
  SecretStore* secrets = installedSecrets.load();
  if (!secrets) throw DeviceStorageMissing();
  return *secrets;
}

}  // namespace engine

#pragma once
#include <filesystem>
#include <string>

namespace pfserver {

// The install's token key: 32 random bytes made on first start in the data folder, readable only by
// its owner. Throws when the file exists but cannot be used.
std::string LoadOrCreateSigningKey(const std::filesystem::path& file);

}  // namespace pfserver

#include "foundation/files/global_utilities.h"

#include <fstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/crypto/cipher.h"
#include "engine/scene/runtime.h"

namespace TessaroLabs::Global::Utilities {

namespace fs = std::filesystem;
namespace crypto = engine::crypto;

std::string AES::KeyBytes(std::string_view Encryptionkey) {
  std::string key(Encryptionkey.substr(0, crypto::kAesBlock));
  key.resize(crypto::kAesBlock, '\0');
  return key;
}

std::string AES::Encrypt(std::string_view textData, std::string_view Encryptionkey) {
  try {
    std::string iv = crypto::RandomBytes(crypto::kAesBlock);
    auto cipherText = crypto::Aes128CbcEncrypt(KeyBytes(Encryptionkey), iv, textData);
    if (!cipherText) return {};
    return crypto::Base64Encode(iv + *cipherText);
  } catch (const std::exception&) {
    return {};
  }
}

std::string AES::Decrypt(std::string_view EncryptedText, std::string_view Encryptionkey) {
  auto bytes = crypto::Base64Decode(EncryptedText);
  if (!bytes || bytes->size() < 2 * crypto::kAesBlock) return {};
  std::string_view all(*bytes);
  auto plain = crypto::Aes128CbcDecrypt(KeyBytes(Encryptionkey), all.substr(0, crypto::kAesBlock),
                                        all.substr(crypto::kAesBlock));
  return plain ? *plain : std::string();
}

std::vector<std::string> GlobalUtilities::StringToJsonList(std::string_view jsonString) {
  return engine::json::FromJson<std::vector<std::string>>(jsonString);
}

std::string GlobalUtilities::CombinePath(std::string_view path1, std::string_view path2) {
  return (fs::path(path1) / fs::path(path2)).string();
}

std::string GlobalUtilities::StringBuilder(std::string_view str1, std::string_view str2) {
  std::ostringstream out;
  out << str1 << str2;
  return out.str();
}

std::ostringstream GlobalUtilities::StringBuilder(std::string_view str) {
  std::ostringstream out;
  out << str;
  return out;
}

std::string GlobalUtilities::ReadFileFromLocal(const fs::path& fullPath) {
  std::error_code ec;
  if (!fs::is_regular_file(fullPath, ec)) return {};
  std::ifstream in(fullPath, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::unique_ptr<std::istream> GlobalUtilities::ReadFileToStream(const fs::path& fullPath) {
  std::error_code ec;
  if (!fs::is_regular_file(fullPath, ec)) return nullptr;
  auto in = std::make_unique<std::ifstream>(fullPath, std::ios::binary);
  if (!*in) return nullptr;
  return in;
}

namespace {

engine::Assets* CurrentAssets() {
  return engine::Runtime::HasCurrent() ? engine::Runtime::Current().Service<engine::Assets>() : nullptr;
}

constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".csv", ".xml"};

bool IsText(const fs::path& file) {
  for (auto ext : kTextExtensions)
    if (file.extension() == ext) return true;
  return false;
}

}  // namespace

std::optional<std::string> GlobalUtilities::ReadFileFromResources(std::string_view fullPath) {
  engine::Assets* assets = CurrentAssets();
  if (!assets) return std::nullopt;
  for (auto ext : kTextExtensions)
    if (auto text = assets->LoadText(std::string(fullPath) + std::string(ext))) return text;
  return std::nullopt;
}

std::optional<std::map<std::string, std::string>> GlobalUtilities::ReadFilesFromResources(
    std::string_view fullPath) {
  engine::Assets* assets = CurrentAssets();
  if (!assets) return std::nullopt;
  auto folder = engine::SafeResourcePath(assets->Root(), fullPath);
  std::error_code ec;
  if (!folder || !fs::is_directory(*folder, ec)) return std::nullopt;
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(*folder, ec)) {
    if (!entry.is_regular_file(ec) || !IsText(entry.path())) continue;
    std::string name = entry.path().stem().string();
    if (out.count(name))
      throw std::invalid_argument("two text resources named " + name + " in " + std::string(fullPath));
    out[name] = ReadFileFromLocal(entry.path());
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool GlobalUtilities::CreateAndWriteFile(const fs::path& path, std::string_view content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    engine::log::Error("can't create {}", path.string());
    return false;
  }
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  out.close();
  if (!out) {
    engine::log::Error("can't write {}", path.string());
    return false;
  }
  return true;
}

std::string GlobalUtilities::GetPlatformName() {
#if defined(__ANDROID__)
  return "FCM";
#else
  return "IOS";
#endif
}

}  // namespace TessaroLabs::Global::Utilities

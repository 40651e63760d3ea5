#pragma once
// The toolbox's static helpers: short texts enciphered with a key the caller gives, and file, resource,
// text and JSON helpers. Include only where it is used: the JSON templates bring in the codec.
#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/codec.h"

namespace TessaroLabs::Global::Utilities {

// AES-128-CBC with PKCS#7 padding and a fresh random 16-byte vector per call, sent in front of the cipher
// text, all in Base64. The key is the UTF-8 bytes of the key text, cut to 16 bytes or filled up with zeros.
// Failures give the empty text; nothing throws.
class AES {
 public:
  static std::string Encrypt(std::string_view textData, std::string_view Encryptionkey);
  static std::string Decrypt(std::string_view EncryptedText, std::string_view Encryptionkey);
  static std::string KeyBytes(std::string_view Encryptionkey);
};

class GlobalUtilities {
 public:
  // Throw engine::json::JsonError for text that does not hold the type.
  static std::vector<std::string> StringToJsonList(std::string_view jsonString);
  template <class T>
  static T StringToJsonGenericModel(std::string_view jsonString) {
    return engine::json::FromJson<T>(jsonString);
  }
  // Reads the whole stream into a T and closes it; failures reach the caller.
  template <class T>
  static T Deserialize(std::unique_ptr<std::istream> jsonStream) {
    if (!jsonStream || !*jsonStream) engine::log::Warn("Cant read");
    std::ostringstream text;
    if (jsonStream) text << jsonStream->rdbuf();
    jsonStream.reset();
    return engine::json::FromJson<T>(text.str());
  }

  static std::string CombinePath(std::string_view path1, std::string_view path2);
  static std::string StringBuilder(std::string_view str1, std::string_view str2);
  static std::ostringstream StringBuilder(std::string_view str);

  static std::string ReadFileFromLocal(const std::filesystem::path& fullPath);
  static std::unique_ptr<std::istream> ReadFileToStream(const std::filesystem::path& fullPath);
  // The text resource at that path ("Data/Hints" finds Data/Hints.txt or .json); nothing when there is none.
  static std::optional<std::string> ReadFileFromResources(std::string_view fullPath);
  // Every text resource directly in the folder by name (without extension); nothing when there is none.
  // Two of the same name throw std::invalid_argument.
  static std::optional<std::map<std::string, std::string>> ReadFilesFromResources(std::string_view fullPath);
  // Creates or empties the file and writes `content`; false (and logged) on any failure.
  static bool CreateAndWriteFile(const std::filesystem::path& path, std::string_view content);
  // "FCM" on Android, "WindowsEditor" in the editor on Windows, "IOS" elsewhere: the names the push
  // service knows platforms by.
  static std::string GetPlatformName();
};

}  // namespace TessaroLabs::Global::Utilities

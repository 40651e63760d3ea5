#pragma once
// Small text files in a folder, and records as JSON text and back. A file is named by its folder and its
// name. The create and read operations never throw (a missing folder or file makes them do nothing or give
// the empty text); Write and the JSON conversions let failures through. Include only where it is used: the
// templates bring in the JSON codec.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/codec.h"

namespace com::tessarogames::common {

class FileIO {
 public:
  using Path = std::filesystem::path;

  // Creates the file (emptying an existing one) when the folder exists.
  static void CreateEmptyFile(const Path& path, std::string_view fileName);
  // Replaces the text of an existing file; an absent content or a missing file does nothing. Throws
  // std::system_error when the write fails.
  static void Write(const Path& path, std::string_view fileName, std::optional<std::string_view> content);
  // Creates the file (emptying an existing one) with `content` when the folder exists.
  static void CreateAndWrite(const Path& path, std::string_view fileName, std::string_view content);
  static std::string ReadFileAsString(const Path& path, std::string_view fileName);
  static std::string ReadFileAsString(const Path& fullName);
  // An open stream at the start of the file, or nullptr when it does not exist.
  static std::unique_ptr<std::istream> ReadFileAsStream(const Path& path, std::string_view fileName);
  static void WriteFile(const Path&, std::string_view) {}

  // The empty text for no record.
  template <class T>
  static std::string SerializeToString(const T* jsonData) {
    return jsonData ? engine::json::ToJson(*jsonData) : std::string();
  }
  // Writes the record's JSON into the file (created or replaced). A folder that is missing is not an error;
  // other failures throw.
  template <class T>
  static void SerializeToStream(const T& jsonData, const Path& path, std::string_view fileName) {
    WriteText(path, fileName, engine::json::ToJson(jsonData));
  }
  // Throws engine::json::JsonError for text that does not hold a T.
  template <class T>
  static T DeserializeWithString(std::string_view jsonString) {
    return engine::json::FromJson<T>(jsonString);
  }
  template <class T>
  static std::vector<T> DeserializeListWithString(std::string_view jsonString) {
    return engine::json::FromJsonList<T>(jsonString);
  }
  // Reads the whole stream into a T and closes it; any failure gives nothing.
  template <class T>
  static std::optional<T> DeserializeWithStream(std::unique_ptr<std::istream> jsonStream) {
    if (!jsonStream) return std::nullopt;
    try {
      std::string text = ReadAll(*jsonStream);
      jsonStream.reset();
      return engine::json::FromJson<T>(text);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

 private:
  static std::string ReadAll(std::istream& in);
  static void WriteText(const Path& path, std::string_view fileName, std::string_view text);
};

}  // namespace com::tessarogames::common

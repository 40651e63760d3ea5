#include "foundation/files/file_io.h"

#include <cerrno>
#include <sstream>
#include <system_error>

namespace com::tessarogames::common {

namespace fs = std::filesystem;

namespace {

bool FolderExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Creates or empties the file and writes the bytes; false when it can't.
bool Put(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

void FileIO::CreateEmptyFile(const Path& path, std::string_view fileName) {
  if (FolderExists(path)) Put(path / fileName, {});
}

void FileIO::Write(const Path& path, std::string_view fileName, std::optional<std::string_view> content) {
  Path file = path / fileName;
  std::error_code ec;
  if (!content || !fs::is_regular_file(file, ec)) return;
  if (!Put(file, *content))
    throw std::system_error(errno ? errno : EIO, std::generic_category(), "can't write " + file.string());
}

void FileIO::CreateAndWrite(const Path& path, std::string_view fileName, std::string_view content) {
  if (FolderExists(path)) Put(path / fileName, content);
}

std::string FileIO::ReadFileAsString(const Path& path, std::string_view fileName) {
  return ReadFileAsString(path / fileName);
}

std::string FileIO::ReadFileAsString(const Path& fullName) {
  std::error_code ec;
  if (!fs::is_regular_file(fullName, ec)) return {};
  std::ifstream in(fullName, std::ios::binary);
  if (!in) return {};
  try {
    return ReadAll(in);
  } catch (const std::exception&) {
    return {};
  }
}

std::unique_ptr<std::istream> FileIO::ReadFileAsStream(const Path& path, std::string_view fileName) {
  Path file = path / fileName;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;
  auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!*in) return nullptr;
  return in;
}

std::string FileIO::ReadAll(std::istream& in) {
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) throw std::runtime_error("read failed");
  return out.str();
}

void FileIO::WriteText(const Path& path, std::string_view fileName, std::string_view text) {
  if (!FolderExists(path)) return;
  Path file = path / fileName;
  if (!Put(file, text))
    throw std::system_error(errno ? errno : EIO, std::generic_category(), "can't write " + file.string());
}

}  // namespace com::tessarogames::common

#pragma once
// File helpers for everything the game saves: whole-file replacement that survives a crash or power cut, and
// joining untrusted relative paths onto a folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::filesystem::perms kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// Replaces the file with `bytes`: writes a temporary file beside it (created with `mode`, so the content is
// never readable more widely even for a moment), syncs it, renames it over the file and syncs the folder.
// Afterwards the file holds either the old or the new bytes, never a mix. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::filesystem::perms mode = kOwnerOnly);

// Removes the temporary files that saves of `path` by processes no longer running left beside it (a save
// killed before its rename). Those of a running process, which may be saving now, stay.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// The whole file; empty when it does not exist. Throws std::system_error on other failures.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Moves a file that can't be read any more out of the way as "<name>.damaged-<UTC time>", so that a fresh one
// can take its place and the old bytes stay for a look. Logs a warning with `why`; returns the new path, or
// empty when the rename failed (logged too).
std::optional<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& path,
                                                         std::string_view why);

// `base` joined with a relative path from outside (a server text, a file name in a record). Refuses, by
// returning empty, absolute paths and paths whose ".." segments climb out of `base`, and texts holding a NUL.
// The check is on the text only: a symbolic link inside `base` is followed as usual.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& base, std::string_view relative);

// The folder that holds the player's files: preferences, secrets, recordings.
class DataFolder {
 public:
  // Uses `override` when it is not empty, otherwise DefaultPath(); creates the folder. Throws
  // std::filesystem::filesystem_error when it can't be created.
  explicit DataFolder(std::filesystem::path override = {});

  // $XDG_DATA_HOME/pitchfall, or ~/.local/share/pitchfall when that is unset or not absolute. Throws
  // std::runtime_error when there is no home folder either.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& Path() const { return path_; }
  // A file or folder inside, as SafeJoin.
  std::optional<std::filesystem::path> Resolve(std::string_view relative) const {
    return SafeJoin(path_, relative);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace engine

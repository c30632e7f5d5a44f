#pragma once

#include <sys/types.h>

#include <filesystem>

namespace merrowin::sdl {

/// Where the records live by the desktop's rules: `$XDG_DATA_HOME/quorvel3/merrowin`, or the same under the home
/// folder's `.local/share` where that variable is unset, empty or not an absolute path. The home folder is `$HOME`, or
/// the user's account entry where that is unset or not absolute. Throws a line for the player when there is none.
std::filesystem::path recordFolderPath();

/// The records folder, made where it is missing and readable by its user alone, and held by one running game at a
/// time: a second copy of the game on the same folder would write over the first one's games.
class RecordFolder {
 public:
  static constexpr const char* kLockName = "merrowin.lock";

  /// Makes the folder where it is missing, and takes it. Throws a line for the player when it cannot be made, or when
  /// another copy of the game holds it.
  explicit RecordFolder(std::filesystem::path path);
  RecordFolder(RecordFolder&& other) noexcept;
  RecordFolder& operator=(RecordFolder&&) = delete;
  ~RecordFolder();

  const std::filesystem::path& path() const { return path_; }

  /// Whether the folder is still the one that was taken, with its lock. Asks nothing but the file system's entry.
  bool held() const;
  /// Makes the folder again and takes it, after it has gone. Throws when it cannot.
  void retake();

 private:
  void take();

  std::filesystem::path path_;
  /// Without one the folder is read-only, and no copy of the game can write over another's games.
  int lock_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace merrowin::sdl

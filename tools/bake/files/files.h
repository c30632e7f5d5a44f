#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// The bytes of the file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// The bytes of a file that must be there. Throws when it cannot be read.
std::string contentsOf(const std::filesystem::path& file);

/// Puts `bytes` in place in one step, so that no reader sees half a file. Makes the folder. Throws on failure.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Gives `to` the content of `from`, by a hard link where both lie on one disk. Does nothing if `to` exists.
void linkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to);

/// A word that changes when the file is written, and is "absent" when there is no such file.
std::string stampOf(const std::filesystem::path& file);

/// 32 hexadecimal digits that stand for `bytes`.
std::string digestOf(std::string_view bytes);

/// Where a bake keeps what it has made, outside the build folder, so that every checkout shares it.
std::filesystem::path cacheFolder(std::string_view bake);

/// Keeps other threads and processes that lock the same file waiting for as long as it lives.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  int descriptor_;
};

}  // namespace bake

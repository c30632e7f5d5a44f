#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace merrowin::sdl {

/// Whole files that survive a crash. Every failure is thrown as a `std::runtime_error` that says why.
class Disk {
 public:
  virtual ~Disk() = default;

  /// Nothing when there is no such file.
  static std::optional<std::string> read(const std::filesystem::path& file);

  /// Puts the bytes in place of the file in one step. After a failure the file is as it was.
  void replace(const std::filesystem::path& file, std::string_view bytes);
  /// Makes the replacements in this folder outlast a power cut.
  void syncFolder(const std::filesystem::path& folder);
  /// Gives the file a second name that is not yet taken, and answers it. A file that has one already keeps that one.
  std::filesystem::path keepCopy(const std::filesystem::path& file);
  /// The second name that the file has been given, as long as the file is as it was then.
  static std::optional<std::filesystem::path> keptCopy(const std::filesystem::path& file);
  /// Removes what a crash in the middle of `replace` has left.
  static void removeDrafts(const std::filesystem::path& folder);

 protected:
  // The system calls that change the disk, so that a test can make each of them fail.
  virtual int open(const char* path, int flags);
  virtual ssize_t write(int descriptor, std::string_view bytes);
  virtual int fsync(int descriptor);
  virtual int rename(const char* from, const char* to);
  virtual int link(const char* from, const char* to);

 private:
  void writeSynced(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace merrowin::sdl

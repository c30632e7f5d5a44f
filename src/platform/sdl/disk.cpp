#include "platform/sdl/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace merrowin::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftExtension = ".draft";
/// Twenty times a saved game with a full album.
constexpr off_t kLargestFile = 32 << 20;

template <class Result>
Result check(Result result, const char* step) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), step);
  return result;
}

fs::path copyName(const fs::path& file, int n) { return file.string() + ".damaged-" + std::to_string(n); }

class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(check(descriptor, "open")) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  operator int() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> Disk::read(const fs::path& file) {
  // Without O_NONBLOCK a pipe of that name would hang the game.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  const OpenFile in(descriptor);
  struct stat status {};
  check(fstat(in, &status), "stat");
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("it is not a plain file");
  if (status.st_size > kLargestFile) throw std::runtime_error("it is too large");
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = check(::read(in, bytes.data() + done, bytes.size() - done), "read");
    if (count == 0) bytes.resize(done);
    done += static_cast<std::size_t>(count);
  }
  return bytes;
}

void Disk::replace(const fs::path& file, std::string_view bytes) {
  // Two copies of the game must not write into one draft.
  const fs::path draft = file.string() + "." + std::to_string(getpid()).append(kDraftExtension);
  try {
    writeSynced(draft, bytes);
    check(rename(draft.c_str(), file.c_str()), "rename");
  } catch (const std::runtime_error&) {
    unlink(draft.c_str());
    throw;
  }
}

void Disk::writeSynced(const fs::path& file, std::string_view bytes) {
  const OpenFile out(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC));
  while (!bytes.empty()) {
    const ssize_t count = write(out, bytes);
    if (count >= 0 || errno != EINTR) bytes.remove_prefix(static_cast<std::size_t>(check(count, "write")));
  }
  check(fsync(out), "fsync");
}

void Disk::syncFolder(const fs::path& folder) {
  const OpenFile entries(open(folder.c_str(), O_RDONLY | O_DIRECTORY));
  const int result = fsync(entries);
  // Some file systems cannot sync a folder at all, and say so with EINVAL.
  if (result == 0 || errno != EINVAL) check(result, "fsync of the folder");
}

std::optional<fs::path> Disk::keptCopy(const fs::path& file) {
  struct stat original {};
  if (::stat(file.c_str(), &original) != 0 || !S_ISREG(original.st_mode)) return std::nullopt;
  std::optional<std::string> bytes;
  for (int n = 1;; ++n) {
    const fs::path copy = copyName(file, n);
    struct stat kept {};
    if (::lstat(copy.c_str(), &kept) != 0) return std::nullopt;
    if (!S_ISREG(kept.st_mode) || kept.st_size != original.st_size) continue;
    if (kept.st_dev == original.st_dev && kept.st_ino == original.st_ino) return copy;
    // Where the file system has no links, the copy holds the same bytes under a file of its own.
    try {
      if (!bytes) bytes = read(file);
      if (read(copy) == bytes) return copy;
    } catch (const std::runtime_error&) {
    }
  }
}

fs::path Disk::keepCopy(const fs::path& file) {
  // A file that is kept already is not kept again, however often its replacement fails.
  if (auto kept = keptCopy(file)) return *kept;
  fs::path copy;
  for (int n = 1; copy.empty() || fs::exists(fs::symlink_status(copy)); ++n) copy = copyName(file, n);
  // The file keeps its own name meanwhile: settings that went missing in a crash would read as another version's.
  if (fs::is_directory(file)) {
    check(rename(file.c_str(), copy.c_str()), "rename");
  } else if (link(file.c_str(), copy.c_str()) != 0 && errno != ENOENT) {
    replace(copy, read(file).value_or(""));
  }
  return copy;
}

void Disk::removeDrafts(const fs::path& folder) {
  std::error_code ignored;
  for (const fs::path& file : fs::directory_iterator(folder, ignored)) {
    if (file.extension() == kDraftExtension) fs::remove(file, ignored);
  }
}

int Disk::open(const char* path, int flags) { return ::open(path, flags | O_CLOEXEC, 0666); }
ssize_t Disk::write(int descriptor, std::string_view bytes) { return ::write(descriptor, bytes.data(), bytes.size()); }
int Disk::fsync(int descriptor) { return ::fsync(descriptor); }
int Disk::rename(const char* from, const char* to) { return std::rename(from, to); }
int Disk::link(const char* from, const char* to) { return ::link(from, to); }

}  // namespace merrowin::sdl

/*
 * Reads, writes, links, stamps, digests and locks files for the bakes. Writing goes through a
 * draft that is renamed over its target, and linkOrCopy falls back on that same path when no link
 * can be made. Failed reads, writes and opening of locks are thrown as std::system_error with the
 * system's errno.
 */
#include "files.h"

#include <fcntl.h>
#include <md5.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bake {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::string contentsOf(const fs::path& file) {
  auto bytes = readFile(file);
  if (!bytes) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
  return std::move(*bytes);
}

void writeFile(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> written = 0;
  fs::create_directories(file.parent_path());
  // Process and counter keep drafts apart: the first write of process 42 to a.png goes to
  // a.png.42-1.tmp. The draft lies beside its target because a rename cannot cross file systems.
  const fs::path draft = file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++written) + ".tmp";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so a full disk may show only here.
  out.close();
  if (!out) {
    // Saved first, because removing the draft can change errno.
    const int cause = errno;
    fs::remove(draft);
    throw std::system_error(cause, std::generic_category(), "cannot write " + file.string());
  }
  fs::rename(draft, file);
}

void linkOrCopy(const fs::path& from, const fs::path& to) {
  if (fs::exists(to)) return;
  fs::create_directories(to.parent_path());
  // EEXIST means that another process made the file since the check above.
  if (link(from.c_str(), to.c_str()) == 0 || errno == EEXIST) return;
  writeFile(to, contentsOf(from));
}

std::string stampOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return "absent";
  return std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + "/" +
         std::to_string(status.st_size);
}

std::string digestOf(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

fs::path cacheFolder(std::string_view bake) {
  const char* caches = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = caches && *caches ? caches : home ? fs::path(home) / ".cache" : fs::temp_directory_path();
  return fs::absolute(base / "merrowin" / bake);
}

FileLock::FileLock(const fs::path& file) {
  fs::create_directories(file.parent_path());
  descriptor_ = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
  while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) continue;
}

// Closing the descriptor also gives up the lock; the file itself stays.
FileLock::~FileLock() { close(descriptor_); }

}  // namespace bake

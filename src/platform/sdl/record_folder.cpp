/*
 * Picks the folder for the records, makes it, and keeps a lock on a file in it for as long as the
 * object lives. The constructor and `retake` both run `take`, which makes the folders, opens and
 * locks the lock file, and notes the device and inode of what it got. `held` compares those two
 * numbers with what the path leads to now, so that a folder deleted or replaced is noticed.
 * Trouble that must stop the game is thrown as a sentence for the player, while trouble that costs
 * no more than the lock is a warning.
 */
#include "platform/sdl/record_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/diagnostic.h"

namespace merrowin::sdl {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivate = 0700;

std::string quoted(const fs::path& path) { return "“" + path.string() + "”"; }

std::string cannotMake(const fs::path& folder) { return "存档文件夹" + quoted(folder) + "建不起来："; }

/// The desktop's rules take a folder of the environment only where it is an absolute path.
fs::path absoluteOrNone(const char* value) {
  return value != nullptr && value[0] == '/' ? fs::path(value) : fs::path();
}

fs::path homeFolder() {
  if (fs::path home = absoluteOrNone(std::getenv("HOME")); !home.empty()) return home;
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1 << 14);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an account entry still gives 0 here and leaves `found` null, so both are
  // tested. The entry's strings lie in `buffer`, which has to live until the path is copied out.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    if (fs::path home = absoluteOrNone(found->pw_dir); !home.empty()) return home;
  }
  throw std::runtime_error("找不到你的主文件夹，存档无处可放：环境里没有 HOME，账户信息里也没有。");
}

[[noreturn]] void refuseToMake(const fs::path& folder, const fs::path& step, int error) {
  const std::string start = cannotMake(folder);
  if (error == EACCES || error == EPERM || error == EROFS) {
    throw std::runtime_error(start + quoted(step.parent_path()) + "是只读的。");
  }
  if (error == ENOSPC || error == EDQUOT) throw std::runtime_error(start + "磁盘已满。");
  throw std::runtime_error(start + std::strerror(error) + "。");
}

/// Makes each missing folder of the path, for its user alone.
void makeFolder(const fs::path& folder) {
  fs::path step;
  for (const fs::path& name : folder) {
    step /= name;
    struct stat status {};
    // After its own `mkdir` the loop asks `stat` again, so `status` is filled in before the type
    // is tested below.
    while (::stat(step.c_str(), &status) != 0) {
      if (errno != ENOENT) refuseToMake(folder, step, errno);
      // Another program may make it at the same moment; then it is looked at again.
      if (mkdir(step.c_str(), kPrivate) != 0) {
        if (errno != EEXIST) refuseToMake(folder, step, errno);
        continue;
      }
      // The mask of the user's session may have taken more from it than the group's and the others' rights.
      chmod(step.c_str(), kPrivate);
    }
    if (!S_ISDIR(status.st_mode)) {
      throw std::runtime_error(cannotMake(folder) + quoted(step) + "是一个文件，不是文件夹。");
    }
  }
}

}  // namespace

fs::path recordFolderPath() {
  fs::path data = absoluteOrNone(std::getenv("XDG_DATA_HOME"));
  if (data.empty()) data = homeFolder() / ".local" / "share";
  return data / "quorvel3" / "merrowin";
}

RecordFolder::RecordFolder(fs::path path) : path_(std::move(path)) { take(); }

RecordFolder::RecordFolder(RecordFolder&& other) noexcept
    : path_(std::move(other.path_)),
      lock_(std::exchange(other.lock_, -1)),
      device_(other.device_),
      inode_(other.inode_) {}

RecordFolder::~RecordFolder() {
  if (lock_ >= 0) close(lock_);
}

bool RecordFolder::held() const {
  // `take` noted the lock file where it had one and the folder itself otherwise, so the same one
  // is looked up here. A lock file that was deleted counts as lost even while its folder stands.
  const fs::path mark = lock_ >= 0 ? path_ / kLockName : path_;
  struct stat status {};
  return ::stat(mark.c_str(), &status) == 0 && status.st_dev == device_ && status.st_ino == inode_;
}

void RecordFolder::retake() { take(); }

void RecordFolder::take() {
  makeFolder(path_);
  const fs::path lock = path_ / kLockName;
  int descriptor = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A read-only folder can still hold the lock of an earlier start.
  if (descriptor < 0 && (errno == EACCES || errno == EROFS)) descriptor = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 && errno != EACCES && errno != EROFS) {
    warning(lock.string() +
            " cannot be opened, so a second copy of the game would not be kept out: " + std::strerror(errno));
  }
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Kept before `close`, which may set `errno` anew.
    const int error = errno;
    close(descriptor);
    descriptor = -1;
    if (error == EWOULDBLOCK) {
      throw std::runtime_error("游戏已经在运行了：它正在使用存档文件夹" + quoted(path_) + "，再开一个会覆盖它的存档。");
    }
    warning(lock.string() +
            " cannot be locked, so a second copy of the game would not be kept out: " + std::strerror(error));
  }
  struct stat status {};
  if ((descriptor >= 0 ? fstat(descriptor, &status) : ::stat(path_.c_str(), &status)) != 0) status = {};
  // The old descriptor goes last, so a throw above leaves the former state whole. Two openings of
  // one file are rivals to `flock`, so taking a folder that is still held fails on this object's
  // own lock.
  if (lock_ >= 0) close(lock_);
  lock_ = descriptor;
  device_ = status.st_dev;
  inode_ = status.st_ino;
}

}  // namespace merrowin::sdl

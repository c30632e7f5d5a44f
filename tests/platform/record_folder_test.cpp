/*
 * Checks where the record folder lies, which permissions it gets, who may hold it and how it comes
 * back after being deleted. The tests on disk work below a temporary folder in which the path does
 * not exist at first. RecordFolder and DiskStore both take the folder when they are made and throw
 * a runtime_error if they cannot. What was saved is read from the files themselves with recordIn
 * and compared with what the store holds.
 */
#include "platform/sdl/record_folder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/sdl/disk_store.h"
#include "platform/sdl/record_json.h"
#include "support/base/folders.h"
#include "support/base/messages.h"

namespace merrowin::sdl {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Sets a variable of the environment for as long as it lives; nothing unsets it.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before the change, as the pointer from getenv may not outlast it.
    if (const char* before = std::getenv(name)) before_ = before;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  // A variable that was not set before is removed again, not left empty.
  ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  // The pointer is kept, not the text, so the name must outlive this object; the names used here
  // are literals.
  const char* name_;
  std::optional<std::string> before_;
};

// Gives 0 for a path that does not exist or is not a folder, so comparing with 0700 fails for
// those too. The mask removes the file type and keeps the permission bits.
mode_t modeOf(const fs::path& folder) {
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? status.st_mode & 07777 : 0;
}

// If there is nothing to read, the record counts as empty, and a comparison with a filled one
// fails.
Record recordIn(const fs::path& file) { return fromJson(Disk::read(file).value_or("{}")); }

// Asks the system's user database, so the answer does not depend on HOME.
std::string runningUsersHome() { return getpwuid(getuid())->pw_dir; }

// An empty or relative value counts as if it were not set. The search goes from XDG_DATA_HOME to
// HOME and then to the user's entry in the system: with "data" and "anna", both relative, the last
// one decides.
TEST(RecordFolder, LiesWhereTheDesktopsRulesPutItWhateverTheEnvironmentHolds) {
  const struct {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
  } cases[] = {
      {"/srv/data", "/home/anna", "/srv/data/quorvel3/merrowin"},
      {std::nullopt, "/home/anna", "/home/anna/.local/share/quorvel3/merrowin"},
      {"", "/home/anna", "/home/anna/.local/share/quorvel3/merrowin"},
      {"games/data", "/home/anna", "/home/anna/.local/share/quorvel3/merrowin"},
      {"./data", "/home/anna", "/home/anna/.local/share/quorvel3/merrowin"},
      {std::nullopt, std::nullopt, runningUsersHome() + "/.local/share/quorvel3/merrowin"},
      {"", "", runningUsersHome() + "/.local/share/quorvel3/merrowin"},
      {"data", "anna", runningUsersHome() + "/.local/share/quorvel3/merrowin"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.dataHome.value_or("(unset)") + " " + each.home.value_or("(unset)"));
    const Variable dataHome("XDG_DATA_HOME", each.dataHome);
    const Variable home("HOME", each.home);
    EXPECT_EQ(recordFolderPath(), each.expected);
  }
}

class RecordFolderOnDisk : public testing::Test {
 protected:
  void put(const fs::path& file) const { std::ofstream(file) << "{}"; }

  TemporaryFolder base;
  const fs::path folder = fs::path(base.path()) / "share" / "quorvel3" / "merrowin";
  CaughtMessages messages;
};

TEST_F(RecordFolderOnDisk, IsMadeForItsUserAloneWhateverTheMask) {
  // With a mask of 0 the system takes no permissions away, so 0700 can come only from the mode
  // that was asked for. The old mask is put back before anything is checked, as it holds for the
  // whole process.
  const mode_t mask = umask(0);
  const RecordFolder taken(folder);
  umask(mask);
  for (const fs::path& made : {folder.parent_path().parent_path(), folder.parent_path(), folder}) {
    EXPECT_EQ(modeOf(made), 0700) << made;
  }
}

TEST_F(RecordFolderOnDisk, AFileInItsPlaceIsRefusedByName) {
  for (const fs::path& file : {folder, folder.parent_path()}) {
    // Clears away the file of the round before, which would otherwise stand where this round needs
    // a folder.
    fs::remove_all(base.path() + "/share");
    fs::create_directories(file.parent_path());
    put(file);
    try {
      const RecordFolder taken(folder);
      ADD_FAILURE() << file;
    } catch (const std::runtime_error& refusal) {
      EXPECT_EQ(refusal.what(),
                "存档文件夹“" + folder.string() + "”建不起来：“" + file.string() + "”是一个文件，不是文件夹。");
    }
    // The file that was in the way must still have its contents.
    EXPECT_EQ(std::ifstream(file).get(), '{');
  }
}

TEST_F(RecordFolderOnDisk, IsHeldByOneCopyAtATimeAndTheOtherTouchesNothing) {
  // An optional, so that the first copy can be ended in the middle of the test.
  std::optional<DiskStore> first(std::in_place, folder.string());
  first->edit("qvl3_1").set("room", 12);
  first->flushChanged();
  // The first copy is in the middle of a write.
  const fs::path draft = folder / "qvl3_2.json.4242.draft";
  put(draft);
  // The count also shows a file that the refused copy might add, which the checks by name would
  // miss.
  const auto filesBefore = std::distance(fs::directory_iterator(folder), {});
  try {
    DiskStore second(folder.string());
    second.edit("qvl3_1").set("room", 99);
    ADD_FAILURE() << "a second copy took the folder";
  } catch (const std::runtime_error& refusal) {
    EXPECT_THAT(refusal.what(), HasSubstr("游戏已经在运行了"));
    EXPECT_THAT(refusal.what(), HasSubstr("“" + folder.string() + "”"));
  }
  EXPECT_TRUE(fs::exists(draft));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), filesBefore);
  EXPECT_EQ(recordIn(folder / "qvl3_1.json"), first->read("qvl3_1"));

  // Once the first copy has ended, the next one takes the folder and clears away what the first left.
  first.reset();
  const DiskStore next(folder.string());
  EXPECT_FALSE(fs::exists(draft));
}

TEST_F(RecordFolderOnDisk, ThatIsDeletedDuringPlayIsMadeAgainAndWrittenWhole) {
  DiskStore store(folder.string());
  store.edit("qvl3_0").set("ID", "anna");
  store.edit("qvl3_1").set("room", 12);
  store.flushChanged();
  // Removes two levels, so both have to be made again, with the same permissions.
  fs::remove_all(folder.parent_path());

  // Only the settings change, and the slot must be written again all the same.
  store.edit("qvl3_0").set("ID", "bella");
  store.flushChanged();
  EXPECT_EQ(modeOf(folder), 0700);
  EXPECT_EQ(modeOf(folder.parent_path()), 0700);
  for (const char* name : {"qvl3_0", "qvl3_1"}) {
    EXPECT_EQ(recordIn(folder / (std::string(name) + ".json")), store.read(name)) << name;
    EXPECT_EQ(store.stored(name), store.read(name)) << name;
  }
  // The folder made anew must be held as the old one was: taking it a second time is still
  // refused.
  EXPECT_THROW(RecordFolder{folder}, std::runtime_error);
  // Exactly one warning, even though several files were written again.
  EXPECT_THAT(messages.warnings, testing::ElementsAre(HasSubstr("has gone")));
}

}  // namespace
}  // namespace merrowin::sdl

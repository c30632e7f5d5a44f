/*
 * Checks that DiskStore keeps a record whole through failed system calls, outages, crashes and
 * damaged files. FaultyDisk asks a gate before each call, and the tests use gates to record the
 * calls, to refuse chosen ones or to end a child process there. The crash and failure tests first
 * learn the sequence from one undisturbed write, or go on until a write completes, and repeat the
 * scenario for each position in it. startOver() puts a known old record in place each time.
 * Results are read both through the store and straight from the folder.
 */
#include "platform/sdl/disk_store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "support/base/folders.h"
#include "support/base/messages.h"

namespace merrowin::sdl {
namespace {

namespace fs = std::filesystem;

/// Writes in small pieces, and asks before each system call whether it may go ahead.
class FaultyDisk final : public Disk {
 public:
  using Gate = std::function<bool(const std::string& call)>;
  // The gate gets the name of the call and answers whether it may go ahead. It may also count
  // calls or end the process, so it is asked once for each.
  explicit FaultyDisk(Gate gate) : gate_(std::move(gate)) {}

 private:
  int open(const char* path, int flags) override { return allows("open") ? Disk::open(path, flags) : -1; }
  // Passes on at most 16 bytes and returns the count really written. A record of 40 bytes thus
  // needs three writes, which gives a failure or crash places in the middle of the file.
  ssize_t write(int file, std::string_view bytes) override {
    return allows("write") ? Disk::write(file, bytes.substr(0, 16)) : -1;
  }
  int fsync(int file) override { return allows("fsync") ? Disk::fsync(file) : -1; }
  int rename(const char* from, const char* to) override { return allows("rename") ? Disk::rename(from, to) : -1; }
  int link(const char* from, const char* to) override { return allows("link") ? Disk::link(from, to) : -1; }

  bool allows(const std::string& call) const {
    const bool allowed = gate_(call);
    // Set after the gate has run, so that nothing the gate does can change the error that a
    // refused call reports. An allowed call sets its own errno if it fails.
    errno = EIO;
    return allowed;
  }

  Gate gate_;
};

// Both records made here are longer than 16 bytes, so writing them takes more than one call.
Record recordOf(const char* age) {
  Record record;
  record.set("age", age);
  record.set("bag", {1, 2, 3});
  return record;
}

class DiskStoreTest : public testing::Test {
 protected:
  DiskStore storeWith(FaultyDisk::Gate gate) const {
    return DiskStore(path, std::make_unique<FaultyDisk>(std::move(gate)));
  }
  // Goes past the store, to plant content that the store would not write itself. The folder must
  // already exist, which startOver() sees to.
  void put(const std::string& text) const { std::ofstream(path + "/slot.json") << text; }
  std::string fileText(const std::string& name) const { return Disk::read(path + "/" + name).value_or("no file"); }
  /// As the next start will read it: a file that is not a record reads as empty.
  Record onDisk() const {
    try {
      return fromJson(Disk::read(path + "/slot.json").value_or("{}"));
    } catch (const std::runtime_error&) {
      return {};
    }
  }
  /// The records and their copies, without the folder's lock.
  auto fileCount() const { return std::distance(fs::directory_iterator(path), {}) - 1; }

  // Removes copies and leftovers of the previous round too, since the tests count files. The old
  // record is written with the ordinary disk, so no gate is involved.
  void startOver() const {
    fs::remove_all(path);
    ASSERT_TRUE(DiskStore(path).replace("slot", kOld));
  }

  /// The system calls of one undisturbed write.
  std::vector<std::string> callsOfAWrite() const {
    std::vector<std::string> calls;
    // The comma expression notes the name and then answers true, so each call goes ahead.
    storeWith([&](const std::string& call) { return calls.push_back(call), true; }).replace("slot", kNew);
    return calls;
  }

  /// Writes the new record in another process, which dies just before that system call. Answers whether it died.
  bool diesAt(int fatalCall) const {
    const pid_t child = fork();
    if (child == 0) {
      // With fatalCall at 2, two calls go through and the process ends just before the third.
      // _exit runs no destructors, so the store gets no chance to tidy up, as in a real crash.
      storeWith([&](const std::string&) { return fatalCall-- > 0 || (_exit(1), false); }).replace("slot", kNew);
      // Reached when the write ended before the fatal call. Without it the child would return and
      // run the remaining tests a second time.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WEXITSTATUS(status) == 1;
  }

  const Record kOld = recordOf("old");
  const Record kNew = recordOf("new and longer");
  TemporaryFolder folder;
  // Declared after folder, because members are initialised in order and this one reads the
  // folder's path. The subfolder is left for the store to create.
  const std::string path = folder.path() + "/records";
  CaughtMessages messages;
};

TEST_F(DiskStoreTest, KeepsEveryKindOfValueAndTheOrderOfKeys) {
  Record record;
  record.set("跳过片头", true);
  // Covers values that are easily changed on the way through text: 0.1 + 0.2 needs 17 digits to
  // read back equal, and the string holds quotes, a line break and a backslash.
  record.set("z", {Value(), 0.511, -3, 1e21, 0.1 + 0.2, "\"名\"\n\\", Value::emptyList(), {{1, false}, "2"}});
  record.set("a", Bytes(std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0xff, 0, 7, 9})));
  // No flush is asked for here. The temporary store ends with this statement and must have written
  // the record by then.
  DiskStore(path).edit("slot") = record;
  EXPECT_EQ(onDisk(), record);
  EXPECT_THAT(messages.warnings, testing::IsEmpty());
}

TEST_F(DiskStoreTest, EachWriteHoldsTheBytesThatTheRecordHoldsThen) {
  const auto bytes = [](std::uint8_t first) {
    return Bytes(std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{first, 1, 2, 3}));
  };
  const Bytes kept = bytes(10);
  const Bytes taken = bytes(20);
  DiskStore store(path);
  store.edit("slot").set("photos", {kept, kept, taken});
  store.flushChanged();
  const Bytes retaken = bytes(30);
  // The list mixes new bytes, bytes already written once and a null. The new ones stand where kept
  // stood before, so bytes remembered by position instead of by content would show up as wrong.
  store.edit("slot").set("photos", {retaken, kept, Value()});
  store.flushChanged();
  const Value::List read = onDisk()["photos"].list();
  ASSERT_EQ(read.size(), 3);
  EXPECT_EQ(*read[0].bytes(), *retaken);
  EXPECT_EQ(*read[1].bytes(), *kept);
  EXPECT_EQ(read[2], Value());
}

TEST_F(DiskStoreTest, SyncsTheBytesBeforeTheNameAndTheNameBeforeAnswering) {
  std::vector<std::string> calls = callsOfAWrite();
  // Joins neighbouring repeats, as the number of 16-byte writes depends on the record's length.
  // The second open and fsync come after the rename and make the new name last.
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  EXPECT_THAT(calls, testing::ElementsAre("open", "write", "fsync", "rename", "open", "fsync"));
}

TEST_F(DiskStoreTest, AFailureAtAnyStepLeavesTheOldRecordInMemoryAndOnDisk) {
  const std::vector<std::string> calls = callsOfAWrite();
  for (int failing = 0; failing < std::ssize(calls); ++failing) {
    SCOPED_TRACE(calls[failing] + ", call " + std::to_string(failing));
    startOver();
    messages.warnings.clear();
    int call = 0;
    // Refuses exactly one call, so the second replace() on the same store goes through.
    DiskStore store = storeWith([&](const std::string&) { return call++ != failing; });
    EXPECT_FALSE(store.replace("slot", kNew));
    EXPECT_EQ(fileCount(), 1);
    EXPECT_EQ(store.read("slot"), kOld);
    // Also holds for the two calls after the rename, when the new file already has the name: the
    // old record then has to be put back.
    EXPECT_EQ(onDisk(), kOld);
    EXPECT_EQ(messages.warnings.size(), 1U);
    EXPECT_TRUE(store.replace("slot", kNew));
    EXPECT_EQ(onDisk(), kNew);
  }
}

TEST_F(DiskStoreTest, AnOutageFromAnyStepOnIsMadeGoodOnceItEnds) {
  const auto calls = std::ssize(callsOfAWrite());
  for (int firstFailing = 0; firstFailing < calls; ++firstFailing) {
    SCOPED_TRACE(firstFailing);
    startOver();
    messages.warnings.clear();
    int call = 0;
    bool mended = false;
    DiskStore store = storeWith([&](const std::string&) { return mended || call++ < firstFailing; });
    const auto runASecond = [&] {
      // Runs one flush more than the pause between attempts, so that at least one attempt falls
      // within each round.
      for (int frame = 0; frame <= DiskStore::kRetryPause; ++frame) store.flushChanged();
    };
    store.edit("slot") = kNew;
    for (int second = 0; second < 5; ++second) runASecond();
    // Either record will do during the outage. If it begins after the rename, the new one may be
    // in place with no call left to undo it.
    EXPECT_THAT(onDisk(), testing::AnyOf(kOld, kNew));
    // Five rounds of failed attempts must not bring a warning each.
    EXPECT_LE(messages.warnings.size(), 2U);
    mended = true;
    runASecond();
    EXPECT_EQ(onDisk(), kNew);
  }
}

TEST_F(DiskStoreTest, DyingAtAnyStepLeavesTheOldRecordOrTheNew) {
  const std::vector<std::string> calls = callsOfAWrite();
  const auto renaming = std::ranges::find(calls, "rename") - calls.begin();
  for (int fatal = 0; fatal < std::ssize(calls); ++fatal) {
    startOver();
    ASSERT_TRUE(diesAt(fatal));
    // The next start clears away what the crash left.
    DiskStore next(path);
    // The process dies before the call at this index. At the rename itself the old file is still
    // in place; from the next call on, the new one is.
    EXPECT_EQ(next.read("slot"), fatal <= renaming ? kOld : kNew) << fatal;
    EXPECT_EQ(fileCount(), 1) << fatal;
  }
}

TEST_F(DiskStoreTest, ADamagedFileIsNeitherLostNorMissingWhereverItsReplacementDies) {
  bool died = true;
  // Setting a damaged file aside can take calls of its own, so the count of a plain write does not
  // fit. The loop goes on until a write gets through alive.
  for (int fatal = 0; died; ++fatal) {
    startOver();
    put("{\"age\": ");
    died = diesAt(fatal);
    const bool replaced = onDisk() == kNew;
    // Before the replacement the damaged text must still be under its own name, afterwards under
    // that of the copy. Whichever step was fatal, it is found in one of the two.
    EXPECT_EQ(fileText(replaced ? "slot.json.damaged-1" : "slot.json"), "{\"age\": ") << fatal;
    EXPECT_TRUE(died || replaced);
  }
}

TEST_F(DiskStoreTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  startOver();
  const std::string first = fileText("slot.json");
  // Links are refused throughout, so the store must have another way to keep the damaged file.
  DiskStore store = storeWith([](const std::string& call) { return call != "link"; });
  for (const Record& next : {kNew, kOld}) {
    store.markDamaged("slot");
    EXPECT_TRUE(store.replace("slot", next));
    EXPECT_FALSE(store.damaged("slot"));
  }
  EXPECT_EQ(fileText("slot.json.damaged-1"), first);
  // The second round marks the record that the first had just written, so copy 2 holds kNew and
  // copy 1 stays as it was.
  EXPECT_THAT(fileText("slot.json.damaged-2"), testing::HasSubstr("new and longer"));
}

TEST_F(DiskStoreTest, ADamagedFileIsKeptOnceHoweverManyStartsFailToReplaceIt) {
  for (const bool readable : {false, true}) {
    SCOPED_TRACE(readable ? "marked" : "unreadable");
    startOver();
    if (!readable) put("{\"age\": ");
    const std::string first = fileText("slot.json");
    // A full disk: a link takes no room, the bytes of a draft do.
    for (int start = 0; start < 5; ++start) {
      DiskStore store = storeWith([](const std::string& call) { return call != "write"; });
      // A file that reads well gives a new store no sign of damage, so the mark is set again at
      // each start.
      if (readable) store.markDamaged("slot");
      // At the first start there is no copy yet. Later stores must recognise the one already in
      // the folder and make no second.
      EXPECT_EQ(store.copyKept("slot"), start > 0) << start;
      store.edit("slot") = kNew;
      store.flushChanged();
      EXPECT_TRUE(store.damaged("slot"));
      EXPECT_TRUE(store.copyKept("slot"));
    }
    EXPECT_EQ(fileCount(), 2);
    EXPECT_EQ(fileText("slot.json.damaged-1"), first);
    EXPECT_EQ(fileText("slot.json"), first);
  }
}

TEST_F(DiskStoreTest, NoFileContentCrashesOrHangsIt) {
  startOver();
  std::string manyKeys = "{";
  // Together with the key added below, this is well-formed but has 100,001 keys; the store must
  // still treat it as damaged. The nested brackets likewise go 100,000 deep, where a reader that
  // calls itself for each level could run out of stack.
  for (int key = 0; key < 100'000; ++key) manyKeys += "\"" + std::to_string(key) + "\":0,";
  for (const std::string& text :
       std::vector<std::string>{"", "[]", "7", "{\"a\":1}x", "{\"a\":1e999}", "{\"a\":\"\xff\"}", "{\"a\":{}}",
                                "{\"a\":{\"base64\":1}}", "{\"a\":{\"base64\":\"\",\"b\":1}}", manyKeys + "\"\":0}",
                                "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
    put(text);
    DiskStore store(path);
    EXPECT_TRUE(store.damaged("slot") && store.read("slot").empty()) << text.substr(0, 40);
  }
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a store
  // that opened it like an ordinary file would hang.
  ASSERT_EQ(mkfifo((path + "/pipe.json").c_str(), 0600), 0);
  EXPECT_TRUE(DiskStore(path).damaged("pipe"));
  // A missing file is simply a record not yet written and must not count as damaged.
  EXPECT_FALSE(DiskStore(path).damaged("absent"));
}

}  // namespace
}  // namespace merrowin::sdl

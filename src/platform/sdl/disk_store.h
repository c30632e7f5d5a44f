#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/disk.h"
#include "platform/sdl/record_folder.h"
#include "platform/sdl/record_json.h"
#include "platform/store.h"

namespace merrowin::sdl {

/// Keeps each record as `<name>.json` in one folder, which it holds for itself. Whatever fails, a file is its old or
/// its new self, whole.
class DiskStore final : public Store {
 public:
  /// How many calls of `flushChanged` pass over a record whose write failed: a second's worth of frames.
  static constexpr int kRetryPause = 30;

  /// Takes the folder, as `RecordFolder` does, and throws as it does.
  explicit DiskStore(std::string folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());
  /// Makes a last try at every changed record.
  ~DiskStore() override;

  const Record& read(const std::string& name) override { return open(name).content; }
  const Record& stored(const std::string& name) override;
  Record& edit(const std::string& name) override;
  bool flush(const std::string& name) override;
  bool replace(const std::string& name, Record content) override;
  void flushChanged() override;
  bool damaged(const std::string& name) override { return open(name).damaged; }
  void markDamaged(const std::string& name) override;
  bool copyKept(const std::string& name) override { return open(name).copyKept; }

 private:
  struct Entry {
    std::filesystem::path file;
    Record content{};
    /// What the file is known to hold.
    std::optional<Record> onDisk{};
    /// And that it will outlast a power cut.
    bool synced = false;
    bool hasFile = false;
    bool changed = false;
    bool damaged = false;
    /// The damaged file has a second name.
    bool copyKept = false;
    int pause = 0;
    /// Why the latest write failed. It is said once, however often the write is tried.
    std::string failure{};
    /// The photos of the latest write, which most writes keep.
    CodedBytes coded{};
  };

  /// `Unsynced` has taken the file's place, but might not outlast a power cut.
  enum class Written { No, Unsynced, Yes };

  Entry& open(const std::string& name);
  Written write(Entry& entry, const Record& content);
  /// Makes the folder again when it has gone, and then writes again every record that was in it.
  void keepFolder();

  RecordFolder folder_;
  /// Its records are to be written again as soon as it is back.
  bool folderLost_ = false;
  std::unique_ptr<Disk> disk_;
  std::map<std::string, Entry> entries_;
};

}  // namespace merrowin::sdl

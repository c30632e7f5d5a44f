/*
 * Loads each record into an `Entry` on first use and writes it back as JSON through `Disk`. Edits
 * touch only `content` and set `changed`; `flush`, `replace` and `flushChanged` all end in
 * `write`, which compares with `onDisk` and tracks how far the bytes got. Entries are never
 * erased, so a reference from `edit` stays valid as long as the store.
 */
#include "platform/sdl/disk_store.h"

#include "core/diagnostic.h"
#include "platform/sdl/record_json.h"

namespace merrowin::sdl {

DiskStore::DiskStore(std::string folder, std::unique_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)) {
  // The folder is this copy's alone, so any draft in it was left by a crash.
  Disk::removeDrafts(folder_.path());
}

DiskStore::~DiskStore() {
  // `flushChanged` would otherwise pass over a record still waiting out its pause, and no later
  // call follows.
  for (auto& named : entries_) named.second.pause = 0;
  flushChanged();
}

DiskStore::Entry& DiskStore::open(const std::string& name) {
  if (const auto known = entries_.find(name); known != entries_.end()) return known->second;
  Entry& entry = entries_.emplace(name, Entry{.file = folder_.path() / (name + ".json")}).first->second;
  try {
    const auto text = Disk::read(entry.file);
    entry.hasFile = entry.synced = text.has_value();
    if (text) entry.onDisk = entry.content = fromJson(*text);
  } catch (const std::runtime_error& error) {
    // `content` stays empty and the entry stays in the map, so later calls do not load the file
    // again.
    entry.hasFile = entry.damaged = true;
    entry.copyKept = Disk::keptCopy(entry.file).has_value();
    warning(entry.file.string() + " cannot be read: " + error.what());
  }
  return entry;
}

const Record& DiskStore::stored(const std::string& name) {
  static const Record kNone;
  const Entry& entry = open(name);
  return entry.onDisk ? *entry.onDisk : kNone;
}

Record& DiskStore::edit(const std::string& name) {
  Entry& entry = open(name);
  // Marked before the caller changes anything. After a successful flush, ask again: changes
  // through an older reference are not marked.
  entry.changed = true;
  return entry.content;
}

void DiskStore::markDamaged(const std::string& name) {
  Entry& entry = open(name);
  entry.damaged = entry.hasFile;
  entry.copyKept = entry.damaged && Disk::keptCopy(entry.file);
}

bool DiskStore::flush(const std::string& name) {
  Entry& entry = open(name);
  const bool written = write(entry, entry.content) == Written::Yes;
  if (written) entry.changed = false;
  return written;
}

bool DiskStore::replace(const std::string& name, Record content) {
  Entry& entry = open(name);
  const Written written = write(entry, content);
  if (written == Written::Yes) entry.content = std::move(content);
  if (written == Written::Unsynced) {
    // The answer is going to be no, so the file must go back to what the record still is.
    entry.changed = true;
    // The result can be ignored, since `changed` makes a later `flushChanged` try again.
    write(entry, entry.content);
  }
  return written == Written::Yes;
}

void DiskStore::flushChanged() {
  try {
    keepFolder();
  } catch (const std::runtime_error&) {
    // Each write that is due tries again, and says why it fails.
  }
  for (auto& named : entries_) {
    Entry& entry = named.second;
    // With `pause` at 30, thirty calls pass the record over and the next one tries the write.
    if (!entry.changed || entry.pause-- > 0) continue;
    // Clearing a record that was never written needs no file.
    entry.changed = (entry.hasFile || !entry.content.empty()) && write(entry, entry.content) != Written::Yes;
    entry.pause = entry.changed ? kRetryPause : 0;
  }
}

DiskStore::Written DiskStore::write(Entry& entry, const Record& content) {
  Written written = Written::No;
  try {
    // Comes before the comparison, since a lost folder clears `onDisk` and `synced`.
    keepFolder();
    // Equal content alone is not enough: after `Unsynced` the same bytes are written again.
    if (entry.synced && entry.onDisk == content) return Written::Yes;
    if (entry.damaged && !entry.copyKept) {
      warning(entry.file.string() + " is kept as " + disk_->keepCopy(entry.file).string());
      entry.copyKept = true;
    }
    disk_->replace(entry.file, toJson(content, &entry.coded));
    // From here a failure answers `Unsynced`, no longer `No`, because the new file is already in
    // place.
    written = Written::Unsynced;
    entry.onDisk = content;
    entry.synced = false;
    entry.hasFile = true;
    entry.damaged = entry.copyKept = false;
    disk_->syncFolder(folder_.path());
  } catch (const std::runtime_error& error) {
    if (entry.failure != error.what()) warning(entry.file.string() + " cannot be written: " + error.what());
    entry.failure = error.what();
    return written;
  }
  entry.synced = true;
  entry.failure.clear();
  return Written::Yes;
}

void DiskStore::keepFolder() {
  if (folder_.held()) return;
  // While `retake` keeps failing, the flag stops later calls from warning again and from zeroing
  // every `pause`.
  if (!folderLost_) {
    warning(folder_.path().string() + " has gone; it is made again, and every record written into it again");
    for (auto& named : entries_) {
      Entry& entry = named.second;
      entry.onDisk.reset();
      entry.synced = entry.hasFile = entry.damaged = entry.copyKept = false;
      entry.changed = entry.changed || !entry.content.empty();
      entry.pause = 0;
    }
    folderLost_ = true;
  }
  folder_.retake();
  folderLost_ = false;
}

}  // namespace merrowin::sdl

/*
 * Brings the baked symbols up to date by comparing the sources and the files in the data folder
 * with a ledger of the last run. `Bakery::run` surveys both, bakes what is due on a pool of
 * threads, drops symbols that hold themselves, writes the ledger and removes each output that no
 * entry names. The ledger decides what stays: a symbol without an entry loses its files and is due
 * again next time. The surveys must come first, since `fresh` and the binary searches need the
 * setting, the outputs and the sorted names.
 */
#include "bakery.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>
#include <unordered_set>

#include "drawing.h"
#include "files.h"
#include "stage/clip_table.h"
#include "symbol_bake.h"
#include "words.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The files below `folder`, sorted, by their paths from `base`, which is `folder` or lies above it.
std::vector<std::string> filesBelow(const fs::path& folder, const fs::path& base) {
  std::vector<std::string> files;
  if (!fs::exists(folder)) return files;
  // Joining with "" adds the closing separator, so "data/pictures/a.png" below "data" becomes
  // "pictures/a.png".
  const size_t skipped = (base / "").native().size();
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().native().substr(skipped));
  }
  std::ranges::sort(files);
  return files;
}

// Serves one run. The lock is a member, so it lasts as long as the object, and the request must
// live as long too.
class Bakery {
 public:
  explicit Bakery(const Request& request) : request_(request), lock_(request.data / ".bake" / "lock") {}

  Outcome run() {
    surveySources();
    surveyOutputs();
    ledger_ = readLedger(ledgerFile());
    // Counted before entries of vanished sources go, so that their loss alone gets the ledger
    // written.
    const size_t entries = ledger_.size();
    std::erase_if(ledger_, [this](const auto& entry) { return !std::ranges::binary_search(symbols_, entry.first); });
    std::vector<std::string> due;
    // Symbols outside the wanted prefixes are not baked but keep their entries, and with them
    // their files.
    std::ranges::copy_if(symbols_, std::back_inserter(due),
                         [this](auto& name) { return wanted(name) && !fresh(name); });
    if (!due.empty()) {
      bakeAll(due);
      refuseCycles();
      // The files just written must be known too, or those of a symbol refused for a cycle would
      // stay behind.
      surveyOutputs();
    }
    if (!due.empty() || ledger_.size() != entries) writeLedger(ledgerFile(), ledger_);
    removeStaleOutputs();
    return {due.size(), problems_.messages()};
  }

 private:
  fs::path ledgerFile() const { return request_.data / ".bake" / "ledger"; }

  void surveySources() {
    if (!fs::is_directory(request_.assets)) throw std::runtime_error(request_.assets.string() + " is not a folder");
    // Gathers what every symbol depends on: this program, the assets' path, all symbol names and
    // the kit files. A change in any of them makes all symbols due, while an edit to one symbol's
    // drawing shows only in the stamps of its own entry.
    std::string setting = stampOf("/proc/self/exe") + request_.assets.string();
    for (const std::string& file : filesBelow(request_.assets, request_.assets)) {
      if (!file.ends_with(".svg")) continue;
      if (isSymbolFile(file)) {
        setting += symbols_.emplace_back(fs::path(file).replace_extension()) + "\n";
      } else if (file.starts_with("kit/")) {
        setting += file + stampOf(kitFiles_.emplace_back(request_.assets / file));
      }
    }
    // Dropping the extension can change the order: "a-b.svg" sorts before "a.svg", but "a" before
    // "a-b". The binary searches need the names sorted as they are now.
    std::ranges::sort(symbols_);
    setting_ = digestOf(setting);
  }

  void surveyOutputs() {
    outputs_.clear();
    for (const std::string_view folder : {art::kTableFolder, kPictureFolder}) {
      for (std::string& file : filesBelow(request_.data / folder, request_.data)) outputs_.insert(std::move(file));
    }
  }

  bool wanted(const std::string& name) const {
    return request_.prefixes.empty() ||
           std::ranges::any_of(request_.prefixes, [&](const std::string& prefix) { return name.starts_with(prefix); });
  }

  // A symbol that failed or was refused has no entry, so it is baked again and its mistake
  // reported in each run that wants it.
  bool fresh(const std::string& name) const {
    const auto found = ledger_.find(name);
    if (found == ledger_.end()) return false;
    const LedgerEntry& entry = found->second;
    return entry.setting == setting_ &&
           std::ranges::all_of(entry.reads, [](const auto& read) { return stampOf(read.first) == read.second; }) &&
           std::ranges::all_of(entry.outputs, [this](const std::string& file) { return outputs_.contains(file); });
  }

  void bakeAll(const std::vector<std::string>& due) {
    // A deque leaves its elements in place as it grows, so references to earlier documents stay
    // valid while more are loaded.
    std::deque<Document> kitDocuments;
    Definitions kit;
    for (const fs::path& file : kitFiles_) {
      kit.add(kitDocuments.emplace_back(loadDocument(file, symbols_, problems_)), problems_);
    }
    // What is baked with a faulty kit is not up to date, so that the next run reports the fault again.
    const std::string setting = problems_.empty() ? setting_ : "faulty";

    const Cache cache(request_.cache);
    Pool pool(request_.jobs);
    const Workshop workshop{request_.assets, symbols_, kit, cache, pool};
    // One slot for each symbol lets the threads store their problems without the lock, and lets
    // them be reported in the order of `due` rather than of finishing.
    std::vector<Problems> found(due.size());
    std::mutex mutex;
    size_t done = 0;
    pool.forEach(due.size(), [&](size_t i) {
      PassContext context{workshop};
      auto entry = bakeSymbol(due[i], request_.data, context);
      found[i] = std::move(context.problems);
      // Guards the ledger and the count, and keeps the calls of `progress` from overlapping.
      const std::lock_guard lock(mutex);
      // The old entry goes first: a failed symbol must not keep it, and `emplace` would not
      // replace it.
      ledger_.erase(due[i]);
      if (entry) ledger_.emplace(due[i], std::move(*entry)).first->second.setting = setting;
      if (request_.progress) request_.progress(++done, due.size(), due[i]);
    });
    for (const Problems& problems : found) {
      for (const std::string& message : problems.messages()) problems_.add(message);
    }
  }

  /// Leaves out one symbol of each cycle of instances, since building any of them would never end.
  void refuseCycles() {
    std::set<std::string> seen;
    std::vector<std::string> path;
    for (const std::string& name : symbols_) followInstances(name, seen, path);
  }

  // Walks depth first. `path` holds the symbols being followed, `seen` all that were ever entered,
  // so a symbol shared by two others is followed once and is no cycle. If A holds B and B holds A,
  // the walk from A finds A on the path while in B, and B is left out.
  void followInstances(const std::string& name, std::set<std::string>& seen, std::vector<std::string>& path) {
    const auto entry = ledger_.find(name);
    if (entry == ledger_.end() || !seen.insert(name).second) return;
    path.push_back(name);
    bool closesCycle = false;
    for (const auto& [symbol, line] : entry->second.instances) {
      if (std::ranges::count(path, symbol) == 0) {
        followInstances(symbol, seen, path);
        continue;
      }
      closesCycle = true;
      problems_.add(
          SourceError(request_.assets / (name + ".svg"), line, inQuotes(symbol) + " comes to hold itself").what());
    }
    path.pop_back();
    // Waits for the end of the loop, which walks this entry's own instances.
    if (closesCycle) ledger_.erase(entry);
  }

  // Uses up `outputs_`: what the ledger names is struck off, and whatever remains in the two
  // surveyed folders is deleted.
  void removeStaleOutputs() {
    for (const auto& entry : ledger_) {
      for (const std::string& file : entry.second.outputs) outputs_.erase(file);
    }
    for (const std::string& file : outputs_) fs::remove(request_.data / file);
  }

  const Request& request_;
  FileLock lock_;
  std::vector<std::string> symbols_;
  std::vector<fs::path> kitFiles_;
  std::string setting_;
  // Paths relative to the data folder, in the same form as the outputs in the ledger.
  std::unordered_set<std::string> outputs_;
  Ledger ledger_;
  Problems problems_;
};

}  // namespace

Outcome bakePictures(const Request& request) { return Bakery(request).run(); }

}  // namespace bake

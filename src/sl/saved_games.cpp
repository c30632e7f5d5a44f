/*
 * Saves and loads whole games by record name, as a thin layer between the store and `SL_data`.
 * Both ways of saving build the record through `withGame`, and they differ in how it reaches the
 * store. Loading goes in steps: `survey` judges what is on disk, `takeFromDisk` makes the record
 * match it, and `load` restores it without checking again.
 */
#include "sl/saved_games.h"

#include <algorithm>

#include "core/diagnostic.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "shell/waiting.h"
#include "sl/sl_data.h"

namespace merrowin::saved_games {
namespace {

constexpr int kSaved = 1;

std::string dateStamp() {
  using std::to_string;
  const LocalTime now = platform().system.now();
  // Only the time is padded: 9:05:03 becomes 09:05:03, while a month or day below ten stays one
  // digit.
  const auto padded = [](int number) { return (number < 10 ? "0" : "") + to_string(number); };
  return to_string(now.year) + "." + to_string(now.month) + "." + to_string(now.day) + "  " + padded(now.hour) + ":" +
         padded(now.minute) + ":" + padded(now.second);
}

// The two marks set by `withGame` are checked first, then the keys of the game itself.
std::optional<std::string> faultOf(const Record& record, const SL_data& data) {
  if (record["saved"] != Value(kSaved)) return "it is not marked as saved";
  if (!Shape::text().fits(record["b_d"])) return "it has no date";
  return data.fault(record);
}

// An empty record is simply a free slot, not damage. A faulty one is reported once, because the
// mark set here silences later calls.
bool holdsGame(const std::string& name, const Record& record, const SL_data& data) {
  Store& store = platform().store;
  if (record.empty()) return false;
  const auto fault = faultOf(record, data);
  if (fault && !store.damaged(name)) {
    warning("the saved game " + name + " is damaged: " + *fault);
    store.markDamaged(name);
  }
  return !fault;
}

/// What the record is to become.
Record withGame(const std::string& name) {
  const SL_data data;
  const Record& now = platform().store.read(name);
  // A sound old game is the base, so entries that `SL_data::save` does not write carry over; a
  // faulty one contributes nothing.
  Record record = holdsGame(name, now, data) ? now : Record();
  record.set("saved", kSaved);
  data.save(record);
  record.set("b_d", dateStamp());
  // Some owner's shape is narrower than its states, and the player would find this slot empty.
  if (const auto fault = data.fault(record)) diagnostic("this save will not load: " + *fault);
  return record;
}

void confirmByEar() {
  if (Main::zt == Main::Locked) Sounds::f_sound("off");
}

}  // namespace

std::vector<bool> survey(const std::vector<std::string>& names) {
  Store& store = platform().store;
  std::vector<bool> sound(names.size());
  // With nothing stored at all, the registries need not be set up.
  if (std::ranges::all_of(names, [&](const std::string& name) { return store.stored(name).empty(); })) return sound;
  Main::withRegistries([&] {
    const SL_data data;
    for (std::size_t i = 0; i < names.size(); ++i) {
      sound[i] = !store.damaged(names[i]) && holdsGame(names[i], store.stored(names[i]), data);
    }
  });
  return sound;
}

bool takeFromDisk(const std::string& name) {
  Store& store = platform().store;
  return store.replace(name, store.stored(name));
}

bool saveNow(const std::string& name) {
  const bool written = platform().store.replace(name, withGame(name));
  if (written) confirmByEar();
  return written;
}

bool saveUnasked(const std::string& name) {
  // Finished before `edit` touches the record, since `withGame` still reads the old one.
  Record record = withGame(name);
  platform().store.edit(name) = std::move(record);
  confirmByEar();
  return platform().store.flush(name);
}

void load(const std::string& name) {
  // Remembered before `Game::play`, because the last steps depend on how things stood at the call.
  const bool running = Main::begin;
  if (!running) Game::play();
  SL_data().load(platform().store.edit(name));
  if (running) Waiting::start();
  Sounds::f_bgh(Sounds::kClear);
  Sounds::f_bgm(Sounds::kClear);
}

}  // namespace merrowin::saved_games

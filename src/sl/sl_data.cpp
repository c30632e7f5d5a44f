/*
 * Moves a game between the running registries and a record, one `SaveKey` at a time: each key
 * reads, checks and restores its own value. `fault` is the gate before `load`, which takes the
 * record's values as they are. Loading restores every key first and only then redraws the party,
 * the bag and the view from the new state.
 */
#include "sl/sl_data.h"

#include "item/wpl.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

/// For keys that each make sense alone.
std::optional<std::string> contradiction(const Record& record) {
  const art::Symbol* room = stage().library().find("rooms/" + record["room"].text());
  // Frames count from 1, so a room of 3 frames accepts cam 3 and refuses cam 4. A room the library
  // does not know passes this test.
  if (room && record["cam"].integer() > room->timelines.front().frameCount) return "the room has no such cam";
  for (const char* list : {"flag_x", "flag_y", "flag_c", "flag_f"}) {
    if (record[list].size() != record["flag_lg"].integer()) return std::string(list) + " is not flag_lg long";
  }
  for (const char* list : {"power", "pain"}) {
    if (record[list].size() != record["plot_ranks"].size()) return std::string(list) + " is not as long as plot_ranks";
  }
  for (const int member : record["plot_now_ranks"].integers()) {
    // Members are indices from 0: with 3 ranks, 2 is the last that fits.
    if (member >= record["plot_ranks"].size()) return "plot_now_ranks names someone without a rank";
  }
  return std::nullopt;
}

/// The key's name, with the number of the first registry member whose entry is at fault.
std::string locate(const SaveKey& key, const Value& found) {
  // Entries can be matched to members only when the counts agree. If the third one is wrong, the
  // answer ends in "[2]"; for a list of the wrong length it is the bare name.
  if (found.size() == std::ssize(key.members)) {
    for (int i = 0; i < found.size(); ++i) {
      if (!key.members[i].fits(found[i])) return std::string(key.name) + "[" + std::to_string(i) + "]";
    }
  }
  return std::string(key.name);
}

void showParty() {
  Plot::showRanks();
  Plot::show_change();
}

void showBag() {
  Wpl::now_wpl = Plot::now_js;
  Wpl::f_load(Plot::now_js);
  Wpl::now_item = Wpl::ck_item = items::kNone;
  Main::MC["wpl.xz"].gotoAndStop(1);
}

void showView() {
  // A clip that stays on its frame keeps what the running game did to it, so the room is left and built afresh.
  Main::scene().gotoAndStop(Room::room == 1 ? 2 : 1);
  Main::room().turn();
  Main::door().f_room();
}

}  // namespace

void SL_data::save(Record& record) const {
  for (const SaveKey& key : keys_) record.set(key.name, key.read());
}

std::optional<std::string> SL_data::fault(const Record& record) const {
  for (const SaveKey& key : keys_) {
    if (!record.has(key.name)) return std::string(key.name) + " is missing";
    if (!key.shape.fits(record[key.name])) return locate(key, record[key.name]) + " holds what no game has";
  }
  // Comes last because it compares keys with each other and relies on each being present and well
  // formed.
  return contradiction(record);
}

void SL_data::load(Record& record) const {
  // Stays set through the restoring and the redrawing, so code that runs on the way can tell a
  // load from play.
  SL::loadingStatus = true;
  record.set("loadTime", record["loadTime"].integer() + 1);
  // The old flags' clips go before any key is restored, and each handle is left empty rather than
  // pointing at a removed clip.
  for (Map::Flag& flag : Main::map().flags) std::exchange(flag.mc, {}).remove();
  for (const SaveKey& key : keys_) key.restore(record[key.name]);

  showParty();
  showBag();
  showView();
  Main::t_t = true;
  Sounds::f_sound("off");
  Time::showTime(Main::MC["time_mc"]);
  Time::startTime();
  SL::loadingStatus = false;
}

}  // namespace merrowin

/*
 * On each redraw the current room is looked up in a fixed list, and its counter sets the frame of
 * a tally clip. Coming in from an unlisted room also runs `enter`, which may lower the counter and
 * start the waterfall's sound or a delayed surge. `re` remembers that this entry has been handled,
 * so later redraws do not repeat it until an unlisted room resets it.
 */
#include "miti/scenery/path_counters.h"

#include <algorithm>
#include <array>

#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/map.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr std::array kRooms{17, 26, 32, 46, 53, 65, 115, 125, 134, 145, 153, 161};
// Runs parallel to `kRooms` and gives each counter's start and highest value. Room 46 is at index
// 3, so it starts at 6 and is kept in `re_arr[4]`, because slot 0 holds an empty string.
constexpr std::array kCounters{4, 5, 5, 6, 5, 3, 5, 5, 7, 6, 6, 5};
constexpr int kOutside = -1;
constexpr int kLowestCount = -1'000'000;

constexpr int kOffice = 46;
constexpr int kStore = 115;
constexpr int kCarriage = 125;
constexpr int kWaterfall = 153;

// By counter, from 1.
constexpr std::array kWaterStartMs{43'000, 41'500, 40'500, 39'500, 38'300, 37'500};
// Indexed by the count less one: 5 left gives 1000 ms, 1 left gives 5000 ms. The carriage starts
// at 5 and the waterfall at 6, so a higher start would need a longer table, or `at` throws.
constexpr std::array kSurgeDelayMs{5000, 4000, 3000, 2000, 1000};

void surge() {
  const Clip sparks = Main::view().find("g_m8");
  const Clip flash = Main::view().find("sg_m8");
  if (sparks && flash) {
    sparks.play();
    flash.play();
  }
  Sounds::f_bgh("电流");
}

}  // namespace

_8_Path::_8_Path() : Miti(8) {
  re = kOutside;
  re_arr.push("");
  for (const int counter : kCounters) re_arr.push(counter);
}

SavedShape _8_Path::savedShape() const {
  std::vector<Shape> counters{Shape::exactly("")};
  for (const int start : kCounters) counters.push_back(Shape::integer(kLowestCount, start));
  return {.re = Shape::exactly(kOutside) | Shape::oneOf(Value::listOf(kRooms).list()),
          .re_arr = Shape::tuple(counters)};
}

void _8_Path::showMiti() {
  const auto listed = std::ranges::find(kRooms, Room::room);
  // A preview of an unlisted room must not count as leaving, so `re` and the timer stay untouched.
  if (listed == kRooms.end() && Room::previewing()) return;
  if (listed == kRooms.end()) {
    re = kOutside;
    surge_ = Timer();
    return;
  }
  Value& counter = re_arr.at(static_cast<int>(listed - kRooms.begin()) + 1);
  if (re == kOutside && !Room::previewing()) enter(counter);
  const Clip tally = Main::view().find("p_m8");
  // Frame 1 stands for zero and anything below it, and a count of 3 shows frame 4.
  tally.gotoAndStop(std::max(counter.integer(), 0) + 1);
  tally.setVisible(Main::world == worlds::kNormal);
}

void _8_Path::enter(Value& counter) {
  re = Room::room;
  if ((Room::room == kOffice || Room::room == kStore) && Main::map().visited(Room::room)) {
    // The floor keeps the counter within the range that `savedShape` accepts.
    counter = std::max(counter.integer() - 1, kLowestCount);
  }
  const int left = counter.integer();
  if (left <= 0) return;
  if (Room::room == kWaterfall) Sounds::playWater(kWaterStartMs.at(left - 1));
  if (Room::room == kCarriage) surge_ = Timer::once(kSurgeDelayMs.at(left - 1), surge);
}

}  // namespace merrowin

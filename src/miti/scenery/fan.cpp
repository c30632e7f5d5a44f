/*
 * Takes a fan off in stages: a click with the coin in hand removes one screw, and when none is
 * left in, the next click removes the fan and opens the duct behind it. `re_arr` is the only
 * record of the screws, and once the fan is off it ignores clicks.
 */
#include "miti/scenery/fan.h"

#include "item/ids.h"
#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {
namespace {

constexpr int kScrews = 4;
constexpr int kIn = 0;
constexpr int kOut = 1;
constexpr int kDuct = 315;

}  // namespace

_112_Fan::_112_Fan() : Miti(112) { re_arr = Value::filled(kScrews, kIn); }

SavedShape _112_Fan::savedShape() const {
  return {.zt = Shape::oneOf({InPlace, TakenOff}), .re_arr = Shape::list(kScrews, Shape::integer(kIn, kOut))};
}

void _112_Fan::showMiti() {
  // The states serve as frames less 1: InPlace is frame 1 and TakenOff frame 3.
  area().gotoAndStop(zt + 1);
  if (zt != InPlace) return;
  for (int screw = 0; screw < kScrews; ++screw) area().part("d", screw).gotoAndStop(re_arr[screw].integer() + 1);
}

void _112_Fan::solve(Point at) {
  if (zt != InPlace || !area().visibleAndHit(at)) return;
  // Comes before the search for a screw, so this last click needs no coin and may land anywhere on
  // the fan.
  if (!re_arr.contains(kIn)) return f_ok();
  const auto screw = firstHit(area(), "d", kScrews, at);
  if (!screw || re_arr[*screw] == kOut || !holding(items::kChipCoin)) return;
  Wpl::sub_now_item();
  re_arr.at(*screw) = kOut;
  say("螺丝钉被取下了。", "on");
  showMiti();
}

void _112_Fan::f_ok() {
  zt = TakenOff;
  Main::door().openPassage(kDuct);
  Change::start(index);
}

}  // namespace merrowin

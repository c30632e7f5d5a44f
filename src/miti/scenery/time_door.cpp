/*
 * A date is set on six digit wheels and put into force with a lever. `re` is the date in force and
 * `arr` the one being edited; both hold the century followed by six digits. Wheels change `arr`
 * alone, and `pullLever` copies it to `re` and starts the change of scene if the date is new and
 * allowed. Every redraw closes the panel and, outside previews, puts `arr` back to `re`.
 */
#include "miti/scenery/time_door.h"

#include <chrono>

#include "juqing/movie/change.h"
#include "shell/main_screen.h"
#include "world/dates.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kCentury = 20;
constexpr int kWheels = 6;

Value noDate() { return {kCentury, 0, 0, 0, 0, 0, 0}; }

bool withinReach(const Value& date) {
  const auto pair = [&](int first) { return date[first].integer() * 10 + date[first + 1].integer(); };
  const int year = kCentury * 100 + pair(1);
  // The digits 1, 5, 0, 7, 0, 9 after the century give 9 July 2015. `ok()` refuses days that the
  // calendar lacks, such as 30 February, and a month or day of 0.
  return year >= dates::kFirstYear && year <= dates::kLastYear && (std::chrono::year(year) / pair(3) / pair(5)).ok();
}

}  // namespace

_52_Time::_52_Time() : Miti(52), arr(noDate()) { re = noDate(); }

SavedShape _52_Time::savedShape() const {
  std::vector<Shape> date(kWheels + 1, Shape::integer(0, 9));
  // The century has no wheel, so it must be exactly 20, while the six others may be any digit.
  date.front() = Shape::exactly(kCentury);
  return {.zt = Shape::integer(Closed, Editing), .re = Shape::tuple(date)};
}

void _52_Time::showMiti() {
  const std::vector<Clip> setters = faces();
  if (setters.empty()) return;
  zt = Closed;
  if (!Room::previewing()) arr = re;
  for (const Clip& setter : setters) {
    setter.gotoAndStop(zt + 1);
    for (int wheel = 0; wheel <= kWheels; ++wheel) setter.field("t", wheel).setText(re[wheel].text());
  }
}

void _52_Time::solve(Point at) {
  const Clip setter = area();
  if (!setter.visibleAndHit(at)) return;
  if (zt == Closed) {
    if (Main::world != worlds::kNormal) return;
    zt = Editing;
    // The click that opens the panel ends here, so it cannot turn a wheel as well. Opening works
    // only in the normal world.
    return setter.gotoAndStop(zt + 1);
  }
  // The search starts at 1, which leaves out the century in field 0. A wheel at 9 goes on to 0.
  if (const auto wheel = firstHit(setter, "t", kWheels, at, 1)) {
    arr.at(*wheel) = (arr[*wheel].integer() + 1) % 10;
    setter.field("t", *wheel).setText(arr[*wheel].text());
    play("select");
  }
  if (setter["pic"].hit(at)) pullLever();
}

void _52_Time::pullLever() {
  // The blank date is no calendar date, so it is allowed by name; that lets the player clear a
  // date set earlier. Pulling the lever on an unchanged date is refused.
  if (arr != re && (withinReach(arr) || arr == noDate())) {
    re = arr;
    play("on");
    Change::start(index);
  } else {
    play("lock");
  }
  // After a refusal this drops the digits entered, since `arr` is reloaded from `re`.
  showMiti();
}

}  // namespace merrowin

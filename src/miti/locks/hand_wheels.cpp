/*
 * Turns wheels in steps of 45 degrees and compares all nine angles with the target for the valve's
 * present state. A match flips the valve, uncovers an item and starts a scene change. The clue
 * clip is drawn from the same targets, so what the rooms show and what the lock accepts cannot
 * drift apart. Which target or well picture appears depends on the room, `zt`, `re` and the silver
 * ring.
 */
#include "miti/locks/hand_wheels.h"

#include "item/ids.h"
#include "item/item.h"
#include "juqing/movie/change.h"
#include "juqing/scripts/nest.h"
#include "miti/games/whiteboard.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/map.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr int kWheels = 9;
constexpr int kStep = 45;
constexpr int kGuardRoom = 204;
constexpr int kWell = 207;

/// What the bottom of the well shows.
enum WellFrame { kInShadow = 1, kFirstMarks, kFlooded, kCalendar, kSecondMarks };

Value allAtZero() { return Value::filled(kWheels, 0); }

Value drawTarget(const std::vector<int>& wheels) {
  Value angles = allAtZero();
  // The factor runs from 1 to 7, giving 45 to 315 degrees. A drawn wheel is never at 0, which
  // `showClue` takes to mean that it has no marker.
  for (const int wheel : wheels) angles.at(wheel) = kStep * Greeter::randomRange(1, 8);
  return angles;
}

/// The wheels numbered 4 to 7.
Value drawLaterTarget() { return drawTarget(Greeter::range(3, 7)); }

bool gaveUpFishing() { return Main::plot(Plot::kWarehouse).starts(_36_Nest::kShoe) > 1; }

/// Turns a wheel or a marker, and keeps the number on it upright.
void point(const Clip& dial, double angle) {
  dial.setRotation(angle);
  dial["t"].setRotation(-angle);
}

}  // namespace

_111_Handwheel::_111_Handwheel() : Miti(kIndex) {
  re = 0;
  re_arr = {allAtZero(), drawTarget(Greeter::rndOrderRange(Greeter::range(kWheels), 4)), drawLaterTarget()};
}

SavedShape _111_Handwheel::savedShape() const {
  const Shape angle = Shape::oneOf({0, 45, 90, 135, 180, 225, 270, 315});
  return {Shape::integer(Closed, Open), Shape::integer(0, 1), Shape::list(3, Shape::list(kWheels, angle))};
}

void _111_Handwheel::showMiti() {
  if (!area()) re_arr.at(0) = allAtZero();
  for (int wheel = 0; wheel < kWheels; ++wheel) {
    const Clip clip = area().part("b", wheel);
    clip.field("t").setText(std::to_string(wheel + 1));
    point(clip, angles()[wheel].number());
  }
  if (label()) showClue();
}

int _111_Handwheel::frameOfWell() const {
  if (zt == Open) return kFlooded;
  if (Main::item(items::kSilverRing).hide) return gaveUpFishing() ? kFirstMarks : kInShadow;
  // The first opening sets `re` to 1, so the first closing leads to the second marks and the
  // second closing to the calendar.
  return re == 0 ? kCalendar : kSecondMarks;
}

void _111_Handwheel::showClue() const {
  const Clip clue = label();
  clue.gotoAndStop(Room::room == kWell ? frameOfWell() : 1);
  // Drawing the calendar has a lasting effect: it records the clue as seen.
  if (clue.frame() == kCalendar) Main::miti(_113_September::kIndex).re = _113_September::kClueSeen;

  const Value& shown = target(Room::room == kGuardRoom ? Open : Closed);
  int markers = 0;
  for (int wheel = 0; wheel < kWheels; ++wheel) {
    if (shown[wheel] == 0) continue;
    // Markers are used up without gaps: a target on wheels 4 to 7 fills `p` 0 to 3 with frames 4
    // to 7.
    const Clip marker = clue.find("p", markers++);
    marker.gotoAndStop(wheel + 1);
    point(marker, shown[wheel].number());
  }
  for (int number = 1; number <= 10; ++number) clue.find("b", number).gotoAndStop(number);
}

void _111_Handwheel::solve(Point at) {
  const auto wheel = area().visible() ? firstHit(area(), "b", kWheels, at) : std::nullopt;
  if (!wheel) return;
  const int angle = turn(*wheel);
  showMiti();
  say("转动手轮【" + std::to_string(angle) + "°】", "挪动");
  // Wheels outside the target must stand at 0 as well.
  if (ff_re() && angles() == target(zt)) f_ok();
}

int _111_Handwheel::turn(int wheel) {
  const int angle = (angles()[wheel].integer() + kStep) % 360;
  re_arr.at(0).at(wheel) = angle;
  return angle;
}

bool _111_Handwheel::ff_re() { return zt == Closed ? gaveUpFishing() : Main::map().visited(kGuardRoom); }

void _111_Handwheel::f_ok() {
  if (zt == Closed) {
    zt = Open;
    Main::item(items::kChipCoin).hide = false;
    re = 1 - re.integer();
  } else {
    zt = Closed;
    Main::item(items::kSilverRing).hide = false;
    // Slot 1 holds the opening angles, so the next opening needs a new setting, while the closing
    // angles stay as they were.
    re_arr.at(1 + Closed) = drawLaterTarget();
  }
  play("on");
  Change::start(index);
}

}  // namespace merrowin

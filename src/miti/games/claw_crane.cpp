/*
 * Plays one grab as a chain of frame steps: `solve` moves the claw sideways or starts `drop`,
 * which hands over to `lift` at the first doll met or at the bottom. `motion_` holds the current
 * step, while a wobble runs beside it on `wobbling_`. `Main::zt` is Locked from the drop to the
 * end of `lift`, which keeps the buttons dead meanwhile.
 */
#include "miti/games/claw_crane.h"

#include <array>
#include <cmath>

#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kDolls = 7;
/// It is too heavy to lift, or even to stir.
constexpr int kBigDoll = 6;
constexpr std::array<Point, kDolls> kPlaces{
    {{98, 177.8}, {129.8, 177.8}, {218.95, 177.8}, {98, 207.8}, {129.8, 207.8}, {218.95, 207.8}, {174.75, 195.3}}};

constexpr double kRestX = 40;
constexpr double kLastStepX = 215;
constexpr double kButtonStep = 15;
constexpr double kSpeed = 5;
constexpr double kDeepest = 170;
constexpr double kGripReach = 10;
constexpr double kFallSpeed = 15;
constexpr double kChuteEnd = 300;

void shift(const Clip& clip, Point by) { clip.moveTo(clip.position() + by); }

}  // namespace

_4_WaWa::_4_WaWa() : Miti(4) {
  const std::vector angles{0, 90, 180, 270, 45, -45, 135, -135};
  re_arr = {Value::filled(kDolls, 1), Value::listOf(Greeter::rndOrderRange(angles, kBigDoll))};
}

SavedShape _4_WaWa::savedShape() const {
  return {.re_arr = Shape::tuple(
              {Shape::list(kDolls, Shape::integer(0, 1)), Shape::list(kBigDoll, Shape::integer(-135, 270))})};
}

void _4_WaWa::showMiti() {
  for (const Clip& machine : faces()) {
    machine.setVisible(Main::world == worlds::kNormal);
    machine["jia"].setX(kRestX);
    for (int number = 0; number < kDolls; ++number) {
      const Clip toy = machine.part("m", number);
      toy.setVisible(inMachine(number));
      toy.moveTo(kPlaces[number]);
      toy.setRotation(re_arr[1][number].number());
    }
    for (int button = 1; button <= 3; ++button) machine.find("btn", button).setVisible(machine == area());
  }
}

void _4_WaWa::solve(Point at) {
  if (Main::zt != Main::Exploring || !area().visibleAndHit(at)) return;
  const auto button = firstHit(area(), "btn", 3, at, 1);
  if (!button) return;
  area().part("btn", *button).gotoAndPlay(2);
  if (button == 1 && claw().x() > kRestX) shift(claw(), {-kButtonStep, 0});
  // The limit is tested before the step: from 40, in steps of 15, the claw reaches 205, which is
  // under 215, and so may still go on to 220.
  if (button == 2 && claw().x() < kLastStepX) shift(claw(), {kButtonStep, 0});
  if (button == 3 && claw().y() == 0) {
    Main::zt = Main::Locked;
    caught_ = {};
    eachFrame(&_4_WaWa::drop);
  }
}

void _4_WaWa::eachFrame(void (_4_WaWa::*step)()) {
  motion_ = area().onFrame([this, step] { (this->*step)(); });
}

void _4_WaWa::drop() {
  shift(claw(), {0, kSpeed});
  // At 5 a frame the claw turns back on reaching 175, without a look for dolls there; 170 is the
  // last depth tested.
  if (claw().y() > kDeepest) return eachFrame(&_4_WaWa::lift);
  meetDolls();
}

void _4_WaWa::meetDolls() {
  std::vector<int> met = Greeter::range(kDolls);
  std::erase_if(met, [this](int number) { return !inMachine(number) || !claw()["mc"].boxOverlaps(doll(number)); });
  if (met.empty()) return;
  eachFrame(&_4_WaWa::lift);

  // Only the lowest-numbered doll met can be gripped. At 100 the claw is 2 from doll 0 at 98 and
  // can take it; at 85 it is 13 away and cannot. The doll is struck from `re_arr` at once, before
  // it is lifted out.
  if (const int first = met.front(); first != kBigDoll && std::abs(claw().x() - doll(first).x()) < kGripReach) {
    caught_ = doll(first);
    re_arr.at(0).at(first) = 0;
    return;
  }
  touched_.clear();
  for (const int number : met) {
    if (number != kBigDoll) touched_.push_back(doll(number));
  }
  wobbleFrame_ = 0;
  wobbling_ = area().onFrame([this] { wobble(); });
}

void _4_WaWa::wobble() {
  // Two frames up by 2 and two down by 2 bring each doll back to its place before the fifth ends
  // the wobble.
  if (++wobbleFrame_ == 5) return wobbling_.reset();
  for (const Clip& toy : touched_) shift(toy, {0, wobbleFrame_ <= 2 ? -2.0 : 2.0});
}

void _4_WaWa::lift() {
  // The claw goes up to 0, then left to 40, with the doll in step. Only then does the doll fall,
  // 15 a frame, until it is at 300 or beyond.
  if (claw().y() > 0 || claw().x() > kRestX) {
    const Point step = claw().y() > 0 ? Point{0, -kSpeed} : Point{-kSpeed, 0};
    shift(claw(), step);
    shift(caught_, step);
  } else if (caught_ && caught_.y() < kChuteEnd) {
    shift(caught_, {0, kFallSpeed});
  } else {
    caught_.hide();
    Main::zt = Main::Exploring;
    motion_.reset();
  }
}

}  // namespace merrowin

/*
 * Draws small pieces of scenery from the world, their own state or that of another puzzle, and
 * answers clicks on them. Only the dining room televisions change state here when clicked; the
 * others give a line or a close-up.
 */
#include "miti/scenery/displays.h"

#include "juqing/movie/effects.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kPictures = 5;
constexpr int kSecondDiningRoom = 36;
constexpr int kDigitGrid = 78;
constexpr int kFullSignal = 6;
constexpr int kBoulder = 97;

}  // namespace

_15_JinShi::_15_JinShi() : Miti(15) { re_arr = {1, kPictures}; }

SavedShape _15_JinShi::savedShape() const { return {.re_arr = Shape::list(2, Shape::integer(1, kPictures))}; }

void _15_JinShi::showMiti() {
  // Entry 1 belongs to the second dining room and entry 0 to any other.
  for (const Clip& set : faces()) set["sight"].gotoAndStop(re_arr[Room::room == kSecondDiningRoom ? 1 : 0].integer());
}

void _15_JinShi::solve(Point at) {
  if (!area().visible() || !area()["mc"].hit(at)) return;
  // Any pair but the first and the last.
  const int pair = Greeter::randomRange(1, kPictures * kPictures - 1);
  // One number holds both pictures: 7 gives 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3.
  re_arr = {pair / kPictures + 1, pair % kPictures + 1};
  area()["sight"].show();
  say("敲打电视。", "敲打");
  showMiti();
  Rock::start();
}

void _24_Math::showMiti() {
  if (area()) showItem();
}

void _24_Math::solve(Point at) {
  if (closeUp(at) == Click::Inside) say("大明讨厌数学题，已放弃思考……");
}

SavedShape _86_TVsignal::savedShape() const { return {Shape::integer(0, 1), Shape::integer(0, kFullSignal)}; }

// Without the test for 0, a set at stage 0 would come on with a digit grid that is still at 0.
bool _86_TVsignal::on() const { return zt != 0 && zt == Main::miti(kDigitGrid).zt; }

void _86_TVsignal::showMiti() {
  for (const Clip& set : faces()) {
    set.gotoAndStop(on() ? zt + 1 : 1);
    // Each bar is one sign, so a `re` of 3 writes "###", whether the set is on or off.
    set.findField("t").setText(std::string(static_cast<std::size_t>(re.integer()), '#'));
  }
}

void _86_TVsignal::solve(Point at) {
  if (area().visibleAndHit(at) && !on()) say("毫无反应，找不到电源。");
}

void _89_Picture::showMiti() {
  for (const Clip& painting : faces()) {
    painting.setVisible(Main::world != worlds::kNormal);
    painting.gotoAndStop(zt + 1);
    showItem();
  }
}

void _89_Picture::solve(Point at) {
  // Once fallen, the painting no longer answers.
  if (zt == Hanging && area().visibleAndHit(at)) say("画作《危宿》");
}

void _98_Statue::showMiti() {
  if (spot()) spot().setVisible(Main::miti(kBoulder).zt == 0);
}

}  // namespace merrowin

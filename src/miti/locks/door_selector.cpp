/*
 * Lets a click on one of three buttons set the choice in `re`, and acts on it only when `ok` is
 * clicked. While `zt` is Off the spot is hidden and clicks are ignored, and nothing in this class
 * leaves that state. Confirming moves `zt` to Used, after which the choice is fixed.
 */
#include "miti/locks/door_selector.h"

#include "juqing/movie/change.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {
namespace {

constexpr int kButtons = 3;
constexpr int kDoors[kButtons] = {67, 69, 65};
constexpr int kNoChoice = -1;

}  // namespace

DoorSelector::DoorSelector(int index) : Miti(index) {
  zt = Off;
  re = kNoChoice;
}

SavedShape DoorSelector::savedShape() const {
  return {.zt = Shape::integer(Off, Used), .re = Shape::integer(kNoChoice, kButtons - 1)};
}

void DoorSelector::showMiti() {
  const Clip console = area();
  for (int button = 0; button < kButtons; ++button) {
    console.part("p", button).gotoAndStop(button + 1);
    console.part("b", button).gotoAndStop(re == button ? 2 : 1);
  }
  console["ok"].gotoAndStop(zt + 1);
  spot().setVisible(zt != Off);
}

void DoorSelector::solve(Point at) {
  if (zt == Off || !area().visibleAndHit(at)) return;
  const auto button = firstHit(area(), "b", kButtons, at);
  if (!button && !area()["ok"].hit(at)) return;
  if (zt == Used) return say("按键已被锁定，无法操作。", "lock");
  if (button) {
    re = *button;
    play("select");
    showMiti();
  } else if (re != kNoChoice) {
    zt = Used;
    // The check above keeps -1 from being used as an index; button 1, for example, opens door 69.
    Main::door().openPassage(kDoors[re.integer()]);
    play("on");
    showMiti();
    Change::start(index);
  }
}

}  // namespace merrowin

/*
 * Runs a box with four dials that turn in steps of 45 degrees. While it is locked, a click inside
 * turns a dial and tests the setting; afterwards, a click raises the lid.
 */
#include "miti/locks/cash_box.h"

namespace merrowin {
namespace {

enum Lid { kShut = 1, kRaised };

}  // namespace

_115_PasswordBox::_115_PasswordBox()
    : DialLock(115, {.count = 4, .look = Dials::Look::Angle, .highest = 315, .step = 45, .hitByBox = false}) {}

SavedShape _115_PasswordBox::savedShape() const {
  return {.zt = Shape::integer(kLocked, kUnlocked), .re_arr = settingShape()};
}

void _115_PasswordBox::showMiti() {
  if (!area()) return;
  showDials(area());
  showItem();
}

void _115_PasswordBox::solve(Point at) {
  const Click click = closeUp(at);
  if (click == Click::Closed) {
    // Closing also shuts the lid, so an unlocked box must be raised again next time.
    area().gotoAndStop(kShut);
    showMiti();
  }
  if (click != Click::Inside) return;
  if (zt == kLocked) {
    // A click that misses the dials changes nothing, so the setting is not tested.
    if (!turnDialAt(at)) return;
    play("lock");
    if (opensAt({45, 135, 180, 270})) f_ok();
  } else if (area().frame() == kShut) {
    area().gotoAndStop(kRaised);
    play("on");
    showMiti();
  }
}

void _115_PasswordBox::f_ok() {
  zt = kUnlocked;
  say("密码正确。", "on");
}

}  // namespace merrowin

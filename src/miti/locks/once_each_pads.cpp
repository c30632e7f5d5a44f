/*
 * Runs door pads on which each key can be used once in an attempt. solve passes a fresh key to
 * press, which collects the digits in _arr and either opens the door or starts over at the limit.
 * The pads differ in password, in world and in how zt follows the door.
 */
#include "miti/locks/once_each_pads.h"

#include "item/item.h"
#include "miti/locks/keys.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

enum KeyFrame { kFree = 1, kUsed };

}  // namespace

int OnceEachPad::doorState() const { return static_cast<int>(Main::door().state(model_.door)); }

// Works one way: a door that closes again does not reset zt.
void OnceEachPad::followDoor() {
  if (Main::door().isOpen(model_.door)) zt = Solved;
}

// Redrawing also ends the attempt, so press calls this only after a refusal.
void OnceEachPad::showMiti() {
  _arr.clear();
  for (int key = 1; key <= static_cast<int>(kKeys); ++key) area().part("b", key).gotoAndStop(kFree);
  followDoor();
}

void OnceEachPad::solve(Point at) {
  const Click click = closeUp(at, whileLocked(model_.onceOpen));
  if (click == Click::Closed) showMiti();
  if (click != Click::Inside || zt != Locked) return;
  say("");
  const auto key = firstHit(area(), "b", kKeys, at, 1);
  if (key && _arr.find(keys::digit(*key)) == std::string::npos) press(*key);
}

void OnceEachPad::press(int key) {
  area().part("b", key).gotoAndStop(kUsed);
  _arr += keys::digit(key);
  // Tested before the limit, which a right order reaches too: 2, 6, 9 has three keys, and so does
  // the limit for "269".
  if (ff_re() && _arr == model_.password) {
    if (!model_.staysOpen) closeCloseUp();
    f_ok();
  } else if (_arr.size() >= limit()) {
    showMiti();
    say(kWrongCode, "lock");
  } else {
    play("select");
  }
}

void OnceEachPad::f_ok() {
  zt = Solved;
  Main::door().openPassage(model_.door);
  say(model_.success, "unlock");
}

SavedShape DoorCopyingPad::savedShape() const { return {.zt = DoorRecord::stateShape()}; }

_23_BMW::_23_BMW() : OnceEachPad(23, {.door = 7, .password = "269", .staysOpen = true}) { re = false; }

void _23_BMW::showMiti() {
  // Once set, re stays true, even when the telephone is out of view.
  if (label() && Main::item(items::kShoe).taken()) re = true;
  OnceEachPad::showMiti();
}

_54_Password::_54_Password()
    : DoorCopyingPad(
          54, {.door = 45, .password = "74269", .success = "密码正确，门禁解除。", .onceOpen = "门禁已解除。"}) {}

void _54_Password::solve(Point at) {
  // A door that is shut in any way leaves the pad open to entry.
  if (exploring() && spot().visibleAndHit(at)) zt = doorState() == Solved ? Solved : Locked;
  OnceEachPad::solve(at);
}

bool _54_Password::ff_re() { return Main::world == worlds::kNormal; }

// Outside the normal world ff_re fails, and a refusal comes only after all nine keys instead of
// five.
std::size_t _54_Password::limit() const { return Main::world == worlds::kNormal ? OnceEachPad::limit() : kKeys; }

void _55_Password::showMiti() {
  OnceEachPad::showMiti();
  spot().setVisible(Main::world == worlds::kPast);
}

void _92_Password::showMiti() {
  OnceEachPad::showMiti();
  spot().setVisible(Main::world != worlds::kNormal);
}

}  // namespace merrowin

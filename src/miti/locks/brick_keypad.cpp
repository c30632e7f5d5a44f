/*
 * Runs a door keypad that depends on a brick in a recess. solve() offers each click to the recess
 * first and then to the close-up, where press() gathers digits in `da`. `zt` remembers that the
 * code was found and `re` whether a brick is in; the door stands open only while both hold, so
 * each change to either must also update the passage.
 */
#include "miti/locks/brick_keypad.h"

#include "item/item.h"
#include "item/wpl.h"
#include "miti/greeter.h"
#include "miti/locks/keys.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kDoor = 21;
constexpr int kKeys = 9;
constexpr int kCodeLength = 5;

enum KeyFrame { kUp = 1, kDown };

}  // namespace

_17_Brick::_17_Brick() : Miti(17) {
  std::vector<int> code = Greeter::range(1, kKeys + 1);
  const Value clue = Value::listOf(Greeter::rndOrderRangeSort(code, kKeys - kCodeLength));
  // The nine digits are split in two: if the clue is 2, 5, 6, 9, the code is 1, 3, 4, 7, 8.
  // Erasing keeps the order, so the code always ascends.
  std::erase_if(code, [&](int digit) { return clue.contains(digit); });
  re = Filled;
  re_arr = {items::kClueBrick, Value::listOf(code), clue};
}

SavedShape _17_Brick::savedShape() const {
  const Shape digit = Shape::integer(1, kKeys);
  return {.zt = Shape::integer(Locked, Solved),
          .re = Shape::integer(Empty, Filled),
          .re_arr = Shape::tuple({Shape::oneOf({items::kClueBrick, items::kSpareBrick}),
                                  Shape::list(kCodeLength, digit), Shape::list(kKeys - kCodeLength, digit)})};
}

void _17_Brick::showMiti() {
  // Each redraw drops a half-typed code.
  da.clear();
  label().gotoAndStop(re.integer() + 1);
  for (const Clip& part : {spot(), label()}) part.setVisible(Main::world == worlds::kNormal);
}

void _17_Brick::solve(Point at) {
  if (Main::zt == Main::Exploring && label().visibleAndHit(at)) useRecess();

  CloseUp rules = whileLocked("机关已破解。");
  // Set after whileLocked(), so that with the recess empty this text stands even for a solved
  // lock.
  if (re == Empty) rules.refusal = "毫无反应，机关未启动。";
  const Click click = closeUp(at, rules);
  releaseKeys();
  if (click == Click::Closed) da.clear();
  if (click != Click::Inside || zt != Locked) return;
  say("");
  if (const auto key = firstHit(area(), "b", kKeys, at, 1)) press(*key);
}

void _17_Brick::useRecess() {
  const Item* held = heldItem();
  if (re == Filled) {
    if (held || !Main::item(re_arr[Brick].integer()).gt()) return;
    re = Empty;
    // Taking the brick locks the door even after the code was found. `zt` stays Solved, so putting
    // a brick back opens it without the code.
    Main::door().setPassage(kDoor, DoorState::Locked);
    play("on");
  } else if (held && held->link == items::kind::kBrick) {
    re = Filled;
    // Remembers which brick went in, as that is the item asked for when it is taken out again.
    re_arr.at(Brick) = held->index;
    Wpl::subItem(held->index);
    if (zt == Solved) Main::door().openPassage(kDoor);
    zt == Solved ? say(kUnlocked, "unlock") : say("装入了道具。", "on");
  } else {
    say("一个长方形凹槽。");
  }
  showMiti();
}

void _17_Brick::press(int key) {
  da += keys::digit(key);
  // The right digits do not count until the clue brick has been taken; before that, even the right
  // fifth digit ends in the wrong-code branch.
  if (Main::item(items::kClueBrick).taken() && da == re_arr[Code].join()) {
    zt = Solved;
    Main::door().openPassage(kDoor);
    say(keys::kAcceptedAndUnlocked, "unlock");
    closeCloseUp();
  } else if (da.size() >= kCodeLength) {
    da.clear();
    say(kWrongCode, "lock");
  } else {
    play("select");
  }
}

void _17_Brick::releaseKeys() const {
  for (int key = 1; key <= kKeys; ++key) area().part("b", key).gotoAndStop(kUp);
}

// Changes only the look of the key. solve() does the typing and brings all the keys up again.
void _17_Brick::mouseDown(Point at) {
  if (Main::zt != Main::CloseUp) return;
  if (const auto key = firstHit(area(), "b", kKeys, at, 1)) area().part("b", *key).gotoAndStop(kDown);
}

}  // namespace merrowin

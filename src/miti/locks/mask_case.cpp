/*
 * Runs a case with nine numbered keys, opened by pressing four of them in the right order. The
 * constructor draws a digit cipher and the four keys, and stores their enciphered numbers in re.
 * Presses gather in re_arr and are judged at the fourth. A right code counts only after the cipher
 * was shown and the bank card taken.
 */
#include "miti/locks/mask_case.h"

#include <algorithm>

#include "item/item.h"
#include "miti/greeter.h"
#include "miti/locks/keys.h"
#include "shell/main_screen.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kKeys = 9;
constexpr int kCodeLength = 4;
/// From key 1. None is another one backwards.
constexpr int kKeyNumbers[kKeys] = {1358, 8126, 2749, 3962, 5417, 6283, 4691, 7534, 9875};

}  // namespace

_31_Mask::_31_Mask() : Miti(kIndex) {
  // The cipher must be in place before the loop, because randomConvert reads it.
  re_arr = {Value::emptyList(), Value::emptyList(), false, Value::listOf(Greeter::generatePermutation(1, kKeys + 1))};
  for (int place = 0; place < kCodeLength; ++place) {
    const int key = Greeter::randomRange(1, kKeys + 1);
    std::string encoded = randomConvert(kKeyNumbers[key - 1]);
    // No key number contains a 0, so a reversed one keeps four digits and fits the saved range. If
    // the cipher turned each digit d into 10 - d, 1358 would become 9752, or 2579 backwards.
    if (Greeter::random(2) == 0) std::ranges::reverse(encoded);
    re_arr.at(Code).push(key);
    re.push(std::stoi(encoded));
  }
}

SavedShape _31_Mask::savedShape() const {
  const Shape key = Shape::integer(1, kKeys);
  return {.zt = Shape::integer(Locked, Solved),
          .re = Shape::list(kCodeLength, Shape::integer(1111, 9999)),
          .re_arr = Shape::tuple({Shape::list(0, kCodeLength, key), Shape::list(kCodeLength, key),
                                  Shape::boolean() | Shape::exactly(1),
                                  Shape::permutationOf(Value::listOf(Greeter::range(1, kKeys + 1)))})};
}

// Nothing is random here: each digit d is replaced by entry d - 1 of the cipher, so equal numbers
// give equal text. A 0 would fall before the first entry.
std::string _31_Mask::randomConvert(int number) const {
  std::string encoded;
  for (const char digit : std::to_string(number)) encoded += re_arr[Cipher][digit - '1'].text();
  return encoded;
}

void _31_Mask::showMiti() {
  re_arr.at(Pressed) = Value::emptyList();
  for (const Clip& face : faces()) face.gotoAndStop(zt + 1);
  if (area()) showItem();
  for (int key = 1; key <= kKeys && zt == Locked; ++key) {
    area().part("b", key).field("t").setText(std::to_string(kKeyNumbers[key - 1]));
  }
  if (label()) showCipher();
  spot().setVisible(Main::world == worlds::kNormal);
}

void _31_Mask::showCipher() {
  noteClueSeen();
  for (int digit = 1; digit <= kKeys; ++digit) label().field("t", digit).setText(randomConvert(digit));
  const auto example = [this](const Hint& hint) { return randomConvert(hint.number) + std::string(hint.meaning); };
  label().field("t_hint").setText(example(kHints[0]) + "\n" + example(kHints[1]));
}

void _31_Mask::solve(Point at) {
  const Click click = closeUp(at);
  // Undoes the dimming from mouseDown. It stands before the early returns so that a key recovers
  // wherever the click ends.
  for (int key = 1; key <= kKeys; ++key) area().find("b", key).setAlpha(1);
  if (click == Click::Closed) re_arr.at(Pressed) = Value::emptyList();
  if (click != Click::Inside || zt != Locked) return;
  say("");
  if (const auto key = firstHit(area(), "b", kKeys, at, 1)) press(*key);
}

void _31_Mask::press(int key) {
  re_arr.at(Pressed).push(key);
  play("select");
  if (re_arr[Pressed].size() < kCodeLength) return;
  // Keys are compared in order, and one key may occur more than once. Without the clue or the
  // card, a right code is refused like a wrong one.
  if (ff_re() && re_arr[Pressed] == re_arr[Code]) return f_ok();
  re_arr.at(Pressed) = Value::emptyList();
  say(kWrongCode, "lock");
}

void _31_Mask::mouseDown(Point at) {
  if (Main::zt != Main::CloseUp || zt != Locked || !area().visible()) return;
  if (const auto key = firstHit(area(), "b", kKeys, at, 1)) area().part("b", *key).setAlpha(0.5);
}

bool _31_Mask::ff_re() { return re_arr[ClueSeen].truthy() && Main::item(items::kBankCard).taken(); }

void _31_Mask::f_ok() {
  // Set before showMiti, which picks the frame from zt and empties the presses.
  zt = Solved;
  showMiti();
  say(keys::kAccepted, "on");
}

}  // namespace merrowin

/*
 * Defines keypads that differ mainly in where the code comes from: a constant, numbers drawn in
 * the constructor, or the state of other objects read when the entry is judged. They plug into the
 * shared typing and judging through `answer`, `challenge`, `idleText` and `ff_re`, and replace
 * `solve` or `judge` where the flow itself differs. Drawn values are kept in `re` and `re_arr`,
 * and `savedShape` states their ranges, so a change to a draw must be matched there.
 */
#include "miti/locks/keypads.h"

#include <algorithm>
#include <cmath>

#include "item/item.h"
#include "juqing/plot.h"
#include "miti/greeter.h"
#include "miti/locks/keys.h"
#include "miti/locks/mask_case.h"
#include "miti/scenery/star_circles.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr std::string_view kCoffinCode = "6@1";
constexpr double kStarSpacing = 10;

constexpr int kLiftWithTheClue = 41;
constexpr std::string_view kFurtherNumbers[] = {"170", "264", "951"};
constexpr std::size_t kGroupLength = 3;

constexpr int kBedroomDoor = 55;
constexpr std::size_t kSumLength = 5;

constexpr int kTestedCharacter = 6;
constexpr double kWorstPain = 100;

// Fills with zeros on the left, so 7 at length 3 becomes 007. A longer number comes back whole,
// because the `min` keeps the unsigned subtraction from wrapping around.
std::string padded(long number, std::size_t length) {
  const std::string digits = std::to_string(number);
  return std::string(length - std::min(length, digits.size()), '0') + digits;
}

}  // namespace

_6_PassWord::_6_PassWord() : DisplayKeypad(6, {.length = kCoffinCode.size(), .starred = true}) {
  re = 0;
  re_arr = Value{kCoffinCode};
}

SavedShape _6_PassWord::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved), .re = Shape::exactly(0), .re_arr = Shape::exactly(Value{kCoffinCode})};
}

// The nightmare world takes precedence over the floor. The code contains `@`, which the key shows
// on floor 2 only.
std::string _6_PassWord::signCaption() const {
  if (Main::world == worlds::kNightmare) return "!";
  switch (Room::floor) {
    case 2: return "@";
    case 3: return "#";
    case 6: return "^";
    default: return "";
  }
}

void _6_PassWord::showMiti() {
  DisplayKeypad::showMiti();
  area().field("show").setLetterSpacing(zt == Locked ? kStarSpacing : 0);
}

// Judges the entry itself and not through `judge`, so success opens no passage here and leaves the
// close-up open.
void _6_PassWord::solve(Point at) {
  const Click click = closeUp(at, whileLocked());
  if (click == Click::Closed) showMiti();
  if (click != Click::Inside || zt != Locked) return;
  say("");
  press(at);
  if (!entryComplete()) return;
  if (da == answer()) {
    zt = Solved;
    say(kUnlocked, "on");
  } else {
    refuse();
  }
  showMiti();
}

_32_BaiBan::_32_BaiBan()
    : DisplayKeypad(32, {.door = 75, .length = kGroupLength, .success = keys::kAcceptedAndUnlocked, .starred = true}) {}

// Until that room has been visited, even the right digits are refused.
bool _32_BaiBan::ff_re() { return Main::map().visited(kLiftWithTheClue); }

std::string _32_BaiBan::idleText() const {
  if (zt < FirstHint) return DisplayKeypad::idleText();
  const _31_Mask::Hint& hint = _31_Mask::kHints[zt - FirstHint];
  return std::to_string(hint.number) + std::string(hint.meaning);
}

// Once unlocked, the keypad collects nine characters and reads them as three groups in any order,
// so 951170264 is accepted.
void _32_BaiBan::judge() {
  if (zt == Locked) return DisplayKeypad::judge();
  if (da.size() < kGroupLength * std::size(kFurtherNumbers)) return;
  std::vector<std::string> groups;
  for (std::size_t start = 0; start < da.size(); start += kGroupLength)
    groups.push_back(da.substr(start, kGroupLength));
  if (std::ranges::is_permutation(groups, kFurtherNumbers)) {
    Main::miti<_31_Mask>(_31_Mask::kIndex).noteClueSeen();
    // The first success leads from Solved to FirstHint, and later ones alternate between the two
    // hints.
    zt = zt == FirstHint ? SecondHint : FirstHint;
    say(keys::kAccepted, "on");
  } else {
    // A wrong entry takes the hint off the display but leaves the door unlocked.
    zt = Solved;
    say(kAlreadyUnlocked, "unlock");
  }
  showMiti();
}

_45_Password::_45_Password() : DisplayKeypad(45, {.length = kSumLength}) {
  const std::string order = Value::listOf(Greeter::rndDiffOrder<int>({0, 1, 2, 4, 5})).join();
  const int addend = Greeter::randomRange(10, 100);
  const int sum = std::stoi(order) + addend;
  // With the order 40125 and the addend 37, this holds 4012537 and `re` becomes 40162.
  re_arr = Value{order + std::to_string(addend)};
  // `stoi` drops a leading zero: 04125 plus 37 gives 4162, which is padded to 04162 to keep five
  // digits.
  re = order.starts_with('0') ? Value(padded(sum, kSumLength)) : Value(sum);
}

SavedShape _45_Password::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved),
          .re = Shape::integer(10'000, 99'999) | Shape::digits(kSumLength),
          .re_arr = Shape::list(1, Shape::digits(7))};
}

void _45_Password::f_ok() {
  zt = Solved;
  // The lock gives, but the coffin still stands in the way.
  Main::door().setPassage(kBedroomDoor, DoorState::Blocked);
  Main::room().turn();
  say(keys::kAcceptedAndUnlocked, "unlock");
}

_58_Password::_58_Password()
    : DisplayKeypad(58, {.door = 139, .length = keys::kRouteLetters.size(), .success = keys::kAcceptedAndUnlocked}) {
  re_arr = Value::listOf(Greeter::generatePermutation(0, 6));
}

SavedShape _58_Password::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved), .re_arr = Shape::permutationOf({0, 1, 2, 3, 4, 5})};
}

void _58_Password::showMiti() {
  DisplayKeypad::showMiti();
  spot().setVisible(Main::world == worlds::kNightmare);
}

// Walks `re_arr` just as `answer` does, so each letter shown stands at the place of its part in
// the code. If `re_arr` starts with 2, the third letter comes first, and so does entry 2 of the
// tunnel's order.
std::string _58_Password::challenge() const {
  std::string letters;
  for (const int place : re_arr.integers()) letters += keys::kRouteLetters[place];
  return letters;
}

std::string _58_Password::answer() const {
  const Value& order = Main::miti<_1_Tunnel>(_1_Tunnel::kIndex).xr;
  std::string parts;
  for (const int place : re_arr.integers()) parts += order[place].text();
  return parts;
}

// With Wipe::Never the reading stays on the display and typed keys follow it. Only typed keys
// enter `da`, so the reading does not count towards the six.
_69_PasswordBoxForBodyTester::_69_PasswordBoxForBodyTester()
    : DisplayKeypad(69, {.door = 205, .length = 6, .wipe = Wipe::Never}) {
  re = kNoReading;
}

SavedShape _69_PasswordBoxForBodyTester::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved), .re = Shape::integer(kNoReading, 999)};
}

void _69_PasswordBoxForBodyTester::showMiti() {
  DisplayKeypad::showMiti();
  label().setVisible(Plot::pain.at(kTestedCharacter) == kWorstPain);
}

// A negative `re` is shown as 000.
std::string _69_PasswordBoxForBodyTester::challenge() const { return padded(std::max(re.integer(), 0), 3); }

// Joins the rounded pain with ten times the power less the reading. Pain 100, power 52.3 and
// reading 123 give 100 and 523 - 123 = 400, so the code is 100400.
std::string _69_PasswordBoxForBodyTester::answer() const {
  return padded(std::lround(Plot::pain.at(kTestedCharacter)), 3) +
         padded(std::lround(Plot::power.at(kTestedCharacter) * 10) - re.integer(), 3);
}

// The strip's code is accepted only while the strip is in the soaked state.
bool _70_PasswordBoxForWood::ff_re() { return Main::item(items::kWoodStrip).zt == items::reactant::Soaked; }

std::string _70_PasswordBoxForWood::answer() const { return Main::item(items::kWoodStrip).re.text(); }

_103_PasswordBoxFor4X::_103_PasswordBoxFor4X()
    : DisplayKeypad(103, {.door = 189, .length = 4, .wipe = Wipe::AnyKey, .clearSound = "lock"}) {
  zt = Off;
}

void _103_PasswordBoxFor4X::showMiti() {
  // The compass rose by the hoist has a digit at each point, to be read in the order that the display names them.
  constexpr std::string_view kPoints[] = {"北", "东", "西", "南"};
  const std::string code = answer();
  // Pairs each character of the code with the field named by the same place in `challenge`, so the
  // challenge must be at least as long as the code, and the code no longer than the four points.
  for (std::size_t point = 0; point < code.size(); ++point)
    label().findField(std::string(1, challenge()[point])).setText(std::string(kPoints[point]) + code[point]);
  if (zt != Off) DisplayKeypad::showMiti();
}

// Only the Locked state reaches the shared handling; in the others a click merely gets a message.
void _103_PasswordBoxFor4X::solve(Point at) {
  if (zt == Locked) return DisplayKeypad::solve(at);
  if (area().visibleAndHit(at)) say(zt == Off ? "机关未启动。" : kAlreadyUnlocked);
}

}  // namespace merrowin

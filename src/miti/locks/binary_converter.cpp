/*
 * Runs a small calculator with two digit keys, an enter key and a clear key. Typed digits gather
 * in `screenText`, convert() replaces them with the decimal result, and `justDone` makes the next
 * digit start afresh. Conversions that hit an exercise are recorded in `re_arr`, which is saved;
 * the screen text is not.
 */
#include "miti/locks/binary_converter.h"

#include <utility>

#include "miti/greeter.h"
#include "miti/locks/keys.h"
#include "miti/locks/singer.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

enum Mode { Locked, Converting };
/// What the screen prompts for, by mode, while it is empty.
constexpr std::string_view kTips[] = {"请输入需要转换为十进制的数字", ""};
// The constructor and savedShape() both walk this list, so its order is the order of `re_arr`.
constexpr int kExercises[] = {13, 22, 37, 56};
constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
    {"b0", "0"}, {"b1", "1"}, {"bC", "←┘"}, {"bE", "C"}};

}  // namespace

_51_BinaryConvertor::_51_BinaryConvertor() : Miti(51) {
  zt = Converting;
  for (const int value : kExercises) re_arr.push({value, false});
}

SavedShape _51_BinaryConvertor::savedShape() const {
  std::vector<Shape> exercises;
  for (const int value : kExercises) exercises.push_back(Shape::tuple({Shape::exactly(value), Shape::boolean()}));
  return {.zt = Shape::integer(Locked, Converting), .re_arr = Shape::tuple(exercises)};
}

void _51_BinaryConvertor::showMiti() {
  const Clip converter = area();
  if (!converter) {
    if (!Room::previewing()) screenText = "0";
    return;
  }
  for (const auto& [key, caption] : kCaptions) converter[key].field("ButtonText").setText(caption);
  converter.field("screen").setText(screenText);
  converter.field("tips").setText(screenText.empty() ? kTips[zt] : "");
}

void _51_BinaryConvertor::solve(Point at) {
  const Clip converter = area();
  if (!converter.visibleAndHit(at)) return;
  say("");
  for (const auto& [key, caption] : kCaptions) {
    if (converter[key].hit(at)) keys::dip(converter[key]);
  }
  if (const auto digit = firstHit(converter, "b", 2, at)) type(keys::digit(*digit));
  if (converter["bC"].hit(at)) convert();
  if (converter["bE"].hit(at)) clear();
  showMiti();
}

void _51_BinaryConvertor::type(char digit) {
  // The limit matters only while typing: ten binary digits come to at most 1023, so a result never
  // fills the screen.
  if (screenText.size() >= maxLen) return;
  // The exchange stands first so that the flag is cleared even when the screen shows "0". The
  // other way round, the flag would survive and the second digit would wipe the first.
  if (std::exchange(justDone, false) || screenText == "0") screenText.clear();
  screenText += digit;
  play("select");
}

void _51_BinaryConvertor::convert() {
  if (zt == Locked) return unlock();
  // A result left on the screen is read as binary again: 1101 gives 13, and a second press gives
  // ERROR, but 1011 gives 11, which then becomes 3.
  if (screenText.find_first_not_of("01") == std::string::npos) {
    const int value = Greeter::binaryToDecimal(screenText);
    screenText = std::to_string(value);
    for (Value& exercise : re_arr.editList()) {
      // The mark is never taken back here, so each exercise needs working out only once.
      if (exercise[0] == value) exercise.at(1) = true;
    }
  } else {
    screenText = "ERROR";
  }
  justDone = true;
  play("on");
}

void _51_BinaryConvertor::unlock() {
  justDone = true;
  // The password is the number that the singer's poster asks for in this game, in binary.
  const std::string password = singer::pattern(Main::miti(singer::kIndex).re.integer());
  // An empty password is refused outright, so that an empty screen cannot match it.
  if (password.empty() || screenText != password) {
    screenText = "ERROR";
    return play("lock");
  }
  zt = Converting;
  screenText = std::to_string(Greeter::binaryToDecimal(screenText));
  play("unlock");
}

void _51_BinaryConvertor::clear() {
  screenText = "0";
  justDone = false;
  play("select");
}

}  // namespace merrowin

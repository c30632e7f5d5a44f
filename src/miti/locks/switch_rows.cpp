// Rows of switches that spell a number in binary.

#include "item/ids.h"
#include "item/item.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/locks/singer.h"
#include "miti/locks/toggles.h"
#include "shell/main_screen.h"
#include "world/dates.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// Four digits, of four switches each, that the card beside it gives.
class _50_Binary final : public Miti {
 public:
  // zt holds one of these. solve() turns no switch once it is Open.
  enum State { Locked, Open };

  // The start agrees with kAnswer in its first two places, 0 and 1. It has to, because solve()
  // refuses to move the switches below kStuck; a new answer needs a start that matches it there.
  _50_Binary() : Miti(50) { re_arr = toggles::of("0100000000000000"); }

  SavedShape savedShape() const override {
    return {.zt = Shape::integer(Locked, Open), .re_arr = toggles::shape(kSwitches)};
  }

  void showMiti() override {
    toggles::show(area(), "b", re_arr);
    spot().setVisible(Main::world == worlds::kNormal);
    std::string digits;
    // Reads the answer in groups of four: 0110, 1001, 0011 and 0101 give 6, 9, 3 and 5, so the
    // label shows 6935 and follows a change to kAnswer.
    for (int first = 0; first < kSwitches; first += 4)
      digits += std::to_string(Greeter::binaryToDecimal(kAnswer.substr(first, 4)));
    label().field("t").setText(digits);
  }

  void solve(Point at) override {
    if (closeUp(at) != Click::Inside) return;
    if (zt == Open) return say(kAlreadyUnlocked);
    say("");
    const auto pressed = firstHitBox(area(), "b", kSwitches, at);
    if (!pressed) return;
    if (*pressed < kStuck) return say("这个按钮按不动。");
    toggles::flip(re_arr, *pressed);
    showMiti();
    re_arr.join() == kAnswer ? f_ok() : play("lock");
  }

  void f_ok() override {
    zt = Open;
    Main::door().openPassage(49);
    say(kUnlocked, "unlock");
    closeCloseUp();
  }

 private:
  static constexpr int kSwitches = 16;
  static constexpr int kStuck = 2;
  static constexpr std::string_view kAnswer =
      "0110"
      "1001"
      "0011"
      "0101";
};

/// The singer's poster. Its switches show the year behind the time door, and move only on the one day that its clue
/// names. `re` is which of two clues this game has, or 0 before it was seen.
class _48_MusicMan final : public Miti {
 public:
  _48_MusicMan() : Miti(singer::kIndex) {
    re = 0;
    re_arr = Value::filled(kSwitches, 0);
  }

  SavedShape savedShape() const override { return {.re = Shape::integer(0, 2), .re_arr = toggles::shape(kSwitches)}; }

  void showMiti() override {
    for (const Clip& poster : faces()) {
      const bool past = Main::world == worlds::kPast;
      const std::string date = dates::dialled();
      poster["rw"].setVisible(past);
      poster["rw"].gotoAndStop(pictureOf(date));
      const bool clueShows = past && Line::part >= Line::kChapterPart && date == dates::kPassage;
      // Chosen once, when the clue first shows, and before the frame is set from it below. The 1
      // is added so that a score value of 0 still differs from the 0 of a clue not yet seen.
      if (clueShows && variant() == 0) re = Main::item(items::kClockScore).re.integer() + 1;
      poster["tips"].setVisible(clueShows);
      poster["tips"].gotoAndStop(variant());
      // A redraw puts the year back over whatever was switched. A date that begins with 1987 gives
      // 87; outside the past, or with fewer than four characters, the year is 49.
      preset(past && date.size() >= 4 ? Value(date.substr(2, 2)).integer() : kPresentYear);
      toggles::show(poster, "b", re_arr);
    }
  }

  void solve(Point at) override {
    const auto pressed = area().visible() ? firstHitBox(area(), "b", kSwitches, at) : std::nullopt;
    if (!pressed) return;
    // variant() is compared with 0 first, since without a clue the index into kVariants would be
    // -1.
    const bool theDay =
        Main::world == worlds::kPast && variant() != 0 && dates::dialled() == dates::kVariants.at(variant() - 1);
    if (!theDay) return say("毫无反应。");
    toggles::flip(re_arr, *pressed);
    // Draws the switches directly, because showMiti() would preset the year again and undo the
    // flip.
    toggles::show(area(), "b", re_arr);
    re_arr.join() == singer::pattern(variant()) ? f_ok() : play("lock");
  }

  // Sets nothing in its own state: the success is kept as state 1 of puzzle 54 and in the opened
  // passage.
  void f_ok() override {
    Change::start(index);
    Main::miti(54).zt = 1;
    Main::door().openPassage(45);
    play("on");
  }

 private:
  static constexpr int kSwitches = singer::kSwitches;
  static constexpr int kPresentYear = 49;

  int variant() const { return re.integer(); }

  // Ordinary dates give frame 1 and the birthdays follow from frame 2. A kTragedy that is no
  // birthday takes the frame after them: with three birthdays on frames 2 to 4 it would be 5.
  static int pictureOf(std::string_view date) {
    const auto birthday = std::ranges::find(dates::kBirthdays, date);
    if (birthday == dates::kBirthdays.end() && date != dates::kTragedy) return 1;
    return static_cast<int>(birthday - dates::kBirthdays.begin()) + 2;
  }

  void preset(int year) {
    const std::string bits = Greeter::decimalToBinary(year).substr(0, kSwitches);
    for (int number = 0; number < std::ssize(bits); ++number) re_arr.at(number) = bits[number] - '0';
  }
};

}  // namespace

// 48 gives the poster and any other number gives _50_Binary, so callers must pass only 48 or 50.
std::unique_ptr<Miti> makeSwitchRow(int index) {
  if (index == 48) return std::make_unique<_48_MusicMan>();
  return std::make_unique<_50_Binary>();
}

}  // namespace merrowin

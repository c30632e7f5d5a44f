/*
 * Runs a cabinet lock of six letter wheels, whose right setting is worked out from the playing
 * card. A click moves a wheel's stored position on at once, and a frame listener then scrolls the
 * letters to match. Main::zt is Locked during the scroll, and the combination is tested only when
 * the scroll ends. Success also needs the card soaked and the alphabet book read.
 */
#include "core/text.h"
#include "item/ids.h"
#include "item/item.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/scenery/books.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kWheels = 6;
constexpr int kPositions = 6;
constexpr int kGroups = 5;
// Holds kGroups times kPositions letters, 30 in all, so the last three of the Russian alphabet are
// left out. A wheel's group picks six neighbours.
constexpr std::string_view kAlphabet = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬ";
constexpr double kLetterPitch = 50;
constexpr double kScrollStep = 5;
constexpr int kBadgeInside = 41;
constexpr int kRoomOfAlphabet = 62;

/// The soaked card's numbers, read backwards, each at the position opposite it.
std::vector<int> answer() {
  const Value& card = Main::item(items::kPlayingCard).re;
  std::vector<int> positions;
  positions.reserve(kWheels);
  for (int wheel = 0; wheel < kWheels; ++wheel)
    positions.push_back((card[kWheels - 1 - wheel].integer() + 2) % kPositions);
  return positions;
}

/// A cabinet with six wheels of Russian letters. `re` is their positions, and `re_arr` the six letters that each
/// carries.
class _66_ReverseCombination final : public Miti {
 public:
  enum State { Locked, Unlocked };

  _66_ReverseCombination() : Miti(66) {
    re = Value::listOf(Greeter::rndArray(Greeter::range(kPositions), kWheels));
    // Wheel 0 cannot be turned, so it has to start at its right position. This reads the card,
    // whose numbers must already exist.
    re.at(0) = answer().front();
    re_arr = Value::listOf(Greeter::rndArray(Greeter::range(kGroups), kWheels));
  }

  SavedShape savedShape() const override {
    return {Shape::integer(Locked, Unlocked), Shape::list(kWheels, Shape::integer(0, kPositions - 1)),
            Shape::list(kWheels, Shape::integer(0, kGroups - 1))};
  }

  void showMiti() override {
    if (!area()) return;
    for (int wheel = 0; wheel < kWheels; ++wheel) {
      for (int line = 0; line < 3; ++line) {
        const int position = (re[wheel].integer() + 1 - line + kPositions) % kPositions;
        const TextField letter = area().part("b", wheel).field("t", line);
        letter.setText(text::slice(kAlphabet, re_arr[wheel].integer() * kPositions + position, 1));
        letter.setY((line - 1) * kLetterPitch);
      }
    }
    area().field("b0.t1").setColor(0x333333);
  }

  void solve(Point at) override {
    if (zt == Unlocked) {
      Item& badge = Main::item(kBadgeInside);
      if (exploring() && spot().visibleAndHit(at) && !badge.taken()) badge.gt();
      return;
    }
    if (closeUp(at) != Click::Inside) return;
    say("");
    const auto wheel = firstHit(area(), "b", kWheels, at);
    if (!wheel) return;
    if (wheel == 0) return say("这个拨盘拨不动……");
    re.at(*wheel) = (re[*wheel].integer() + 1) % kPositions;
    Main::zt = Main::Locked;
    scrolling_ = area().onFrame([this, turning = area().part("b", *wheel)] { scroll(turning); });
  }

  bool ff_re() override {
    return Main::item(items::kPlayingCard).zt == items::reactant::Soaked &&
           Main::miti<_64_Book>(_64_Book::kIndex).wasRead(kRoomOfAlphabet);
  }

  void f_ok() override {
    zt = Unlocked;
    say("柜子解锁了。", "unlock");
  }

 private:
  void scroll(const Clip& wheel) {
    for (int line = 0; line < 3; ++line) wheel.part("t", line).setY(wheel.part("t", line).y() + kScrollStep);
    // The top letter starts at -50 and moves 5 a frame, so it reaches the middle after ten frames.
    if (wheel["t0"].y() < 0) return;
    // wheel refers to the copy captured by this listener, so nothing below uses it.
    scrolling_.reset();
    showMiti();
    if (re.integers() == answer() && ff_re()) {
      f_ok();
      return closeCloseUp();
    }
    Main::zt = Main::CloseUp;
    play("lock");
  }

  Listener scrolling_;
};

}  // namespace

std::unique_ptr<Miti> makeLetterWheels(int /*index*/) { return std::make_unique<_66_ReverseCombination>(); }

}  // namespace merrowin

// Grids of lamps that are lit into a pattern.

#include "core/text.h"
#include "juqing/movie/change.h"
#include "juqing/plot.h"
#include "miti/games/sev_seg_led.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/locks/toggles.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

// ChairGrid and _95_XunYiDeng keep these in zt, and ChairGrid adds 1 to get the frame of its
// faces. _79_L does not use them, because its zt is a running count.
enum State { Unsolved, Solved };

/// Twelve lamps that, lit as the wiring chart has them, show the three digits in `re`.
class _95_XunYiDeng final : public Miti {
 public:
  _95_XunYiDeng() : Miti(95) {
    re = Value::listOf(Greeter::rndOrderRangeSort(Greeter::range(1, 10), 3));
    re_arr = Value::filled(kLamps, 0);
  }

  SavedShape savedShape() const override {
    return {Shape::integer(Unsolved, Solved), Shape::list(3, Shape::integer(1, 9)), toggles::shape(kLamps)};
  }

  // The label is drawn from the same kAnswer that solve compares with, so the chart and the check
  // cannot drift apart.
  void showMiti() override {
    toggles::show(label(), "d", toggles::of(kAnswer));
    label().setVisible(Main::world == worlds::kNormal);
    if (!area()) return;
    // Once solved, a fixed picture replaces the player's lamps. It is not the answer: lamps 5 and
    // 6 are dark in it, though kAnswer has them lit.
    zt == Solved ? toggles::show(area(), "d", toggles::of("111110011111"), 3) : toggles::show(area(), "d", re_arr);
    for (int place = 0; place < re.size(); ++place) {
      sev_seg_led digit;
      // The number is set only after solving, so the digits in re stay hidden until then.
      if (zt == Solved) digit.set_number(re[place].integer());
      digit.display(area().part("seg", place), zt);
    }
  }

  void solve(Point at) override {
    const bool works = Main::world == worlds::kNormal;
    if (closeUp(at, {.refusal = works ? std::nullopt : std::optional("已损坏。")}) != Click::Inside || zt != Unsolved)
      return;
    if (const auto lamp = firstHitBox(area(), "d", kLamps, at)) {
      toggles::flip(re_arr, *lamp);
      play("select");
    }
    // Tested after each click inside while unsolved, even one that hits no lamp. A pattern
    // completed before ff_re holds is thus accepted at the next click inside once it does. Drawing
    // comes last so that the digits appear at once.
    if (ff_re() && re_arr.join() == kAnswer) f_ok();
    showMiti();
  }

  bool ff_re() override { return !Main::plot(22).unseen(8); }

  void f_ok() override {
    zt = Solved;
    say("密码正确。", "on");
  }

 private:
  static constexpr int kLamps = 12;
  // One character for each lamp from lamp 0, so lamps 0, 2, 5, 6, 8 and 11 must be lit and the
  // other six dark.
  static constexpr std::string_view kAnswer = "101001101001";
};

/// Nine cells, kept in `re`, for the nine chairs of the waiting room: lit where a chair differs between two wards.
class ChairGrid : public Miti {
 public:
  explicit ChairGrid(int index) : Miti(index) { re = Value::filled(kCells, 0); }

  SavedShape savedShape() const override { return {Shape::integer(Unsolved, Solved), toggles::shape(kCells)}; }

  void showMiti() override {
    for (const Clip& face : faces()) {
      face.gotoAndStop(zt + 1);
      toggles::show(face, "b", re);
    }
  }

  // Works directly on the visible area, without a close-up. A solved grid yields no cell and so
  // ignores clicks.
  void solve(Point at) override {
    const auto cell = zt == Unsolved && area().visible() ? firstHit(area(), "b", kCells, at) : std::nullopt;
    if (!cell) return;
    toggles::flip(re, *cell);
    play("select");
    showMiti();
    // Reached only after a flip. If cells 0, 2, 4, 5 and 7 were lit before both rooms were
    // visited, one cell has to be flipped away and back to be accepted.
    if (ff_re() && re.join() == "101011010") f_ok();
  }

  bool ff_re() override { return Main::map().visited(64) && Main::map().visited(74); }

  void f_ok() override {
    zt = Solved;
    Change::start(index);
  }

 private:
  static constexpr int kCells = 9;
};

/// The same device on the body scanner, found already solved. It shows the three readings in `re_arr`.
class _65_BodyTester final : public ChairGrid {
 public:
  _65_BodyTester() : ChairGrid(65) {
    // Starting as Solved makes the inherited solve ignore clicks, so the pattern is never asked
    // for here.
    zt = Solved;
    re_arr = {0, 0, 0};
  }

  SavedShape savedShape() const override {
    // Extends the inherited shape, so that a change to the grid's saved form carries over to this
    // device.
    SavedShape shape = ChairGrid::savedShape();
    shape.re_arr = Shape::list(3, Shape::integer(0, 999));
    return shape;
  }

  void showMiti() override {
    ChairGrid::showMiti();
    for (const Clip& face : faces()) {
      for (int line = 0; line < re_arr.size(); ++line)
        TextField(face.find("t", line)).setText(text::padded(re_arr[line].integer(), 3));
    }
  }
};

/// The lamps at the mirror door, with a pattern for each of the mansion's four worlds. `zt` counts those solved.
class _79_L final : public Miti {
 public:
  _79_L() : Miti(79) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(0, 999)}; }

  void showMiti() override {
    toggles::show(area(), "b", lamps_);
    // The face follows the turn, not the total: with zt at 5, 5 % 4 + 1 shows frame 2, which
    // belongs to kPatterns[1].
    area()["face"].gotoAndStop(zt % 4 + 1);
    for (int world = 0; world < std::ssize(kPatterns); ++world) {
      toggles::show(label().part("p", world), "b", toggles::of(kPatterns[world].second));
    }
    spot().setVisible(Main::world != worlds::kNormal);
  }

  void solve(Point at) override {
    const bool locked = Main::door().state(kMirrorDoor) == DoorState::Locked;
    const Click click = closeUp(at, {.refusal = locked ? std::nullopt : std::optional(kAlreadyUnlocked)});
    // lamps_ is not part of the saved shape, and each opening starts again with all lamps dark.
    if (click == Click::Opened) lamps_ = Value::filled(kLamps, 0);
    if (const auto lamp = click == Click::Inside ? firstHit(area(), "b", kLamps, at) : std::nullopt) press(*lamp);
    // Drawn after press, because f_ok may just have raised zt and with it the face to show.
    if (click != Click::Elsewhere) showMiti();
  }

  /// The mansion's story says which world's turn it is.
  bool ff_re() override { return Main::plot(56).re[1] == zt % 4 + 1; }

  // Raising zt also makes ff_re fail until plot 56 names the next turn, so one turn cannot be
  // solved twice in a row.
  void f_ok() override {
    ++zt;
    for (const int door : {33, 35}) Main::door().setPassage(door, DoorState::Held);
    say(kUnlocked, "unlock");
    closeCloseUp();
  }

 private:
  static constexpr int kLamps = 25;
  // This lamp submits the pattern and never flips, so its character in each pattern has to be 0.
  static constexpr int kSubmit = 12;
  static constexpr int kMirrorDoor = 36;
  // In the order of the turns, indexed by zt % 4. Each pattern has kLamps characters, since it is
  // compared whole with the joined lamps.
  static constexpr std::pair<std::string_view, std::string_view> kPatterns[] = {
      {worlds::kGe, "1000101010000000101010001"},
      {worlds::kCai, "0010001010100010101000100"},
      {worlds::kSheng, "0010000100110110010000100"},
      {worlds::kZhe, "1111100010000000100011111"}};

  void press(int lamp) {
    if (!ff_re()) return say("毫无反应。");
    if (lamp != kSubmit) {
      toggles::flip(lamps_, lamp);
      return play("select");
    }
    const auto& [world, pattern] = kPatterns[zt % 4];
    // The right pattern counts only in its own world. After a refusal the lamps stay as they are,
    // so the player can correct them.
    Main::world == world&& lamps_.join() == pattern ? f_ok() : say(kWrongCode, "lock");
  }

  Value lamps_ = Value::filled(kLamps, 0);
};

}  // namespace

std::unique_ptr<Miti> makeLampGrid(int index) {
  switch (index) {
    case 65: return std::make_unique<_65_BodyTester>();
    case 71: return std::make_unique<ChairGrid>(index);
    case 79: return std::make_unique<_79_L>();
    // Any index without a case of its own ends here, so a new grid needs its own case.
    default: return std::make_unique<_95_XunYiDeng>();
  }
}

}  // namespace merrowin

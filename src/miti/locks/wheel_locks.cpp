// Locks with wheels of digits, cards or hearts.

#include "item/ids.h"
#include "item/item.h"
#include "juqing/movie/change.h"
#include "juqing/plot.h"
#include "miti/games/adder.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/locks/dial_lock.h"
#include "miti/locks/keys.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

// whileLocked() takes any state but 0 as open, so this must not be 0.
constexpr int kOpen = 1;

/// Opens one door at the setting that it came with, and then another.
class _82_Switch final : public DialLock {
 public:
  enum State { FirstDoor, SecondDoor, BothOpen };

  _82_Switch() : DialLock(82, {.count = 5, .look = Dials::Look::Digit}) {
    // This value lasts only until the first drawing, when showMiti() works the stage out from door
    // 126. The wheels begin at 20131, the first code.
    zt = SecondDoor;
    re_arr = code(FirstDoor);
  }

  SavedShape savedShape() const override {
    return {.zt = Shape::integer(FirstDoor, BothOpen), .re_arr = settingShape()};
  }

  void showMiti() override {
    // The first door also has a key.
    if (zt != BothOpen) zt = Main::door().isOpen(126) ? SecondDoor : FirstDoor;
    showDials(area());
    area().findField("stamp").setText("出厂 " + code(FirstDoor).join());
    label().findField("t").setText(keys::capitalDigits(stepsOn()));
  }

  void solve(Point at) override {
    const Click click = closeUp(at, {.refusal = zt == BothOpen ? std::optional(" 门锁已解除。") : std::nullopt});
    // The code is tested only after a wheel has turned. The wheels start on 20131 already, so
    // nothing opens until they have been moved and set to it again.
    if (click == Click::Inside && turnDialAt(at)) opensAt(code(zt)) ? f_ok() : play("lock");
  }

  // The first door has no condition; the second waits until 27 of Plot::kHints has been seen.
  bool ff_re() override { return zt == FirstDoor || Main::plot(Plot::kHints).seen(27); }

  void f_ok() override {
    closeCloseUp();
    // One success advances one stage. The wheels stay on 20131 here, which is the setting that the
    // steps on the strip count from.
    if (zt == FirstDoor) {
      zt = SecondDoor;
      Main::door().openPassage(125);
      return say(kUnlocked, "unlock");
    }
    zt = BothOpen;
    Main::door().openPassage(127);
    Change::start(index);
    say(" 密码正确。", "on");
  }

 private:
  static Value code(int stage) { return stage == FirstDoor ? Value{2, 0, 1, 3, 1} : Value{5, 5, 2, 7, 3}; }

  /// How far each wheel turns on from the setting it came with to the second code, as the strip beside it says.
  static std::string stepsOn() {
    std::string steps;
    for (int wheel = 0; wheel < code(FirstDoor).size(); ++wheel) {
      // Adding 10 keeps the remainder from going negative where the second digit is the lower one:
      // 7 to 3 would be 6 steps. From 20131 to 55273 the steps are 3, 5, 1, 4 and 2.
      steps += keys::digit((code(SecondDoor)[wheel].integer() - code(FirstDoor)[wheel].integer() + 10) % 10);
    }
    return steps;
  }
};

/// Its Morse code frees a window that shows the adder's last target.
class _83_SOS final : public DialLock {
 public:
  enum State { Locked, Accepted, WindowOpen };

  _83_SOS() : DialLock(83, {.count = 4, .look = Dials::Look::Digit}) {}

  SavedShape savedShape() const override {
    return {.zt = Shape::integer(Locked, WindowOpen), .re_arr = settingShape()};
  }

  void showMiti() override {
    for (const Clip& face : faces()) {
      // States count from 0 and frames from 1, so Locked is frame 1 and WindowOpen is frame 3.
      face.gotoAndStop(zt + 1);
      showDials(face);
      face.findField("t").setText(Main::miti(_78_4L::kIndex).re.join());
    }
  }

  void solve(Point at) override {
    const Click click = closeUp(at);
    if (click == Click::Opened && zt != Locked) {
      // zt is read for the sound before it changes, so only the first opening after the code was
      // accepted plays one.
      say(" 发现了什么……", zt == Accepted ? "on" : "");
      zt = WindowOpen;
      showMiti();
    }
    if (click == Click::Inside && zt == Locked && turnDialAt(at)) opensAt({3, 8, 0, 6}) ? f_ok() : play("lock");
  }

  bool ff_re() override { return !Main::plot(41).unseen(14); }

  // Closes the close-up in state Accepted; the window follows in solve(), when the player next
  // opens it from the spot.
  void f_ok() override {
    zt = Accepted;
    say("密码正确。", "on");
    closeCloseUp();
  }
};

/// Four cards for the four points of a compass. The scene that it waits for belongs to another chapter.
class _30_KAQJ final : public DialLock {
 public:
  _30_KAQJ() : DialLock(30, {.count = 4, .look = Dials::Look::Frame, .lowest = 1, .highest = 12, .hitByBox = false}) {
    re_arr = Value::listOf(Greeter::rndDiffArray(Greeter::range(1, 13), clockwise().integers()));
  }

  SavedShape savedShape() const override { return {.zt = Shape::integer(kLocked, kOpen), .re_arr = settingShape()}; }

  void showMiti() override {
    showDials(area());
    // The compass gives the cards' ranks as numerals, clockwise from the north.
    constexpr std::string_view kNumerals[] = {"",    "I",    "II", "III", "IV", "V",  "VI",
                                              "VII", "VIII", "IX", "X",   "XI", "XII"};
    // The ranks 12, 1, 7 and 11 become XII, I, VII and XI on n0 to n3. The empty entry at index 0
    // lets a rank index the table directly.
    for (int point = 0; point < clockwise().size(); ++point)
      label().findField("n" + std::to_string(point)).setText(std::string(kNumerals[clockwise()[point].integer()]));
  }

  void solve(Point at) override {
    if (closeUp(at, whileLocked()) != Click::Inside || zt != kLocked) return;
    if (turnDialAt(at)) play("select");
    // Both ways round the compass count: the second code is the first with east and west
    // exchanged. The test runs on a click inside while locked, even if it turned no card.
    if (opensAt(clockwise()) || opensAt({12, 11, 7, 1})) f_ok();
  }

  bool ff_re() override { return Main::map().visited(44) && Main::plot(40).starts(17) == 1; }

  // Does not call closeCloseUp(). Further clicks inside do nothing, since zt is no longer kLocked,
  // while a miss still closes it.
  void f_ok() override {
    zt = kOpen;
    openPassage(79);
    say("密码正确，门锁解除。", "unlock");
  }

 private:
  static Value clockwise() { return {12, 1, 7, 11}; }
};

/// Six hearts that point as the pips of a playing card do: 1 up, 2 right, 3 down.
class _67_Heart6 final : public DialLock {
 public:
  _67_Heart6() : DialLock(67, {.count = 6, .look = Dials::Look::Frame, .lowest = 1, .highest = 3}) { rest(); }

  SavedShape savedShape() const override { return {.zt = Shape::integer(kLocked, kOpen), .re_arr = settingShape()}; }
  void showMiti() override { showDials(area()); }

  void solve(Point at) override {
    const Click click = closeUp(at, whileLocked());
    // Leaving the close-up loses the setting: a miss puts all six hearts back to 2. f_ok() closes
    // it without passing here, so the solved setting remains.
    if (click == Click::Closed) {
      rest();
      showMiti();
    }
    if (click == Click::Inside && zt == kLocked && turnDialAt(at)) opensAt({3, 1, 1, 2, 3, 1}) ? f_ok() : play("lock");
  }

  bool ff_re() override { return Main::item(items::kPlayingCard).taken(); }

  void f_ok() override {
    zt = kOpen;
    openPassage(93);
    say(kUnlocked, "unlock");
    closeCloseUp();
  }

 private:
  // Of these only the fourth heart already agrees with the code 3, 1, 1, 2, 3, 1.
  void rest() { re_arr = Value::filled(6, 2); }
};

/// A music box whose seven wheels turn, and open nothing.
class _47_Music final : public Miti {
 public:
  _47_Music() : Miti(47) { re_arr = Value::filled(kWheels, 4); }

  SavedShape savedShape() const override { return {.re_arr = Shape::list(kWheels, Shape::integer(0, 9))}; }

  void showMiti() override {
    for (const Clip& face : faces()) {
      for (int wheel = 0; wheel < kWheels; ++wheel) face.field("t", wheel).setText(re_arr[wheel].text());
    }
  }

  void solve(Point at) override {
    const auto wheel = area().visible() ? firstHit(area(), "t", kWheels, at) : std::nullopt;
    if (!wheel) return;
    // Wraps from 9 to 0, which keeps the wheel within the range that savedShape() admits.
    re_arr.at(*wheel) = (re_arr[*wheel].integer() + 1) % 10;
    showMiti();
    play("select");
  }

 private:
  static constexpr int kWheels = 7;
};

}  // namespace

// A number without a case gives _83_SOS, so callers must keep to 30, 47, 67, 82 and 83.
std::unique_ptr<Miti> makeWheelLock(int index) {
  switch (index) {
    case 30: return std::make_unique<_30_KAQJ>();
    case 47: return std::make_unique<_47_Music>();
    case 67: return std::make_unique<_67_Heart6>();
    case 82: return std::make_unique<_82_Switch>();
    default: return std::make_unique<_83_SOS>();
  }
}

}  // namespace merrowin

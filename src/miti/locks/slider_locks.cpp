// Locks with a row of sliders, and a flap that one more click lifts once their code is set.

#include <optional>

#include "item/ids.h"
#include "item/item.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/locks/dial_lock.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// `re_arr` is the sliders' values and the code.
class SliderLock : public DialLock {
 public:
  // f_ok moves the lock from Locked to Accepted, and the next click inside the close-up moves it
  // on to FlapOpen. Frames are the state plus 1, so the order matters.
  enum State { Locked, Accepted, FlapOpen };

  SliderLock(int index, const std::vector<int>& code)
      : DialLock(index, {.count = static_cast<int>(code.size()), .look = Dials::Look::Knob}) {
    // DialLock's constructor has left the bare slider values in re_arr. They become its first
    // element and the code its second, which is where setting() and code() look from here on.
    re_arr = {re_arr, Value::listOf(code)};
  }

  SavedShape savedShape() const override {
    return {.zt = Shape::integer(Locked, FlapOpen), .re_arr = Shape::list(2, settingShape())};
  }

  void showMiti() override {
    for (const Clip& face : faces()) {
      face.gotoAndStop(zt + 1);
      showDials(face);
    }
    if (area()) showItem();
    // Digits start at 0 and frames at 1, so a 4 in the code shows frame 5 on the label.
    for (int digit = 0; digit < code().size(); ++digit)
      label().part("m", digit).gotoAndStop(code()[digit].integer() + 1);
    spot().setVisible(Main::world == worlds::kNormal);
  }

  void solve(Point at) override {
    if (closeUp(at) != Click::Inside) return;
    if (zt == Locked) {
      // The code is checked only after a slider has moved; a click inside that misses them all
      // just redraws.
      if (turnDialAt(at)) opensAt(code()) ? f_ok() : play("lock");
    } else if (zt == Accepted) {
      zt = FlapOpen;
      // A flap without words of its own leaves the line saying what the code did.
      if (const auto message = flapMessage()) {
        say(*message, "on");
      } else {
        play("on");
      }
    } else if (area().find("laba").hit(at)) {
      say("一个喇叭。");
    }
    // Every click inside ends in a redraw, so the f_ok overrides change the state without drawing
    // it themselves.
    showMiti();
  }

 protected:
  virtual std::optional<std::string_view> flapMessage() const { return std::nullopt; }

 private:
  Value& setting() override { return re_arr.at(0); }
  const Value& code() const { return re_arr[1]; }
};

class _18_Switch final : public SliderLock {
 public:
  // This code is drawn at random when the lock is made, so it has to be saved in re_arr along with
  // the sliders.
  _18_Switch() : SliderLock(18, Greeter::rndOrderRange(Greeter::range(), 4)) {}

  void f_ok() override {
    zt = Accepted;
    say("密码正确。", "on");
  }

 private:
  std::optional<std::string_view> flapMessage() const override { return " 打开了暗格。"; }
};

class _19_Switch final : public SliderLock {
 public:
  _19_Switch() : SliderLock(19, {4, 0, 7, 2, 9}) {}

  bool ff_re() override { return Main::item(items::kSpareBrick).taken(); }

  void f_ok() override {
    zt = Accepted;
    // The passage opens as soon as the code is accepted; lifting the flap afterwards changes only
    // the state and the picture.
    Main::door().openPassage(119);
    say("密码正确，门锁解除。", "unlock");
  }
};

}  // namespace

std::unique_ptr<Miti> makeSliderLock(int index) {
  if (index == 18) return std::make_unique<_18_Switch>();
  return std::make_unique<_19_Switch>();
}

}  // namespace merrowin

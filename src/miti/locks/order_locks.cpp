// Locks that read things in an order: bricks tapped, hours set.

#include "item/ids.h"
#include "item/item.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "miti/locks/devices.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

enum State { Locked, Open };

/// Six hollow bricks, tapped in the order that a telephone card shows. `re` tells whether the card was seen.
class _84_PhoneCard final : public Miti {
 public:
  _84_PhoneCard() : Miti(84) { re = false; }

  SavedShape savedShape() const override { return {Shape::integer(Locked, Open), Shape::boolean()}; }

  void showMiti() override {
    if (label() && Line::index == kRoute) re = true;
    // Each brick's field gets that brick's place in the order: with "405213", brick 4 reads 1,
    // brick 0 reads 2 and brick 3, tapped last, reads 6.
    for (int tap = 0; tap < std::ssize(kOrder); ++tap)
      label().field("t", kOrder[tap] - '0').setText(std::to_string(tap + 1));
    // Drawing the wall again forgets a half-tapped order; a preview leaves it alone.
    if (area() && !Room::previewing()) taps_.clear();
    if (Room::room == kStepsRoom) area().setVisible(zt != Locked);
  }

  void solve(Point at) override {
    if (Line::index != kRoute || zt != Locked || !area().visible()) return;
    const auto brick = firstHit(area(), "b", kOrder.size(), at);
    if (!brick) return;
    taps_ += std::to_string(*brick);
    say("【咚" + std::string(taps_.size(), '.') + "】", "敲墙");
    // Taps are judged in blocks of six, not as a sliding window. After one stray tap on brick 1,
    // the taps 405213 are read as 140521, which fails, and the 3 starts the next block. The right
    // order is dropped as well if the card has not been seen.
    if (taps_.size() < kOrder.size()) return;
    if (taps_ == kOrder && ff_re()) f_ok();
    taps_.clear();
  }

  bool ff_re() override { return re.truthy(); }

  void f_ok() override {
    zt = Open;
    Main::door().openPassage(277);
    play("on");
    Change::start(index);
  }

 private:
  static constexpr int kRoute = 4;
  static constexpr int kStepsRoom = 154;
  static constexpr std::string_view kOrder = "405213";

  std::string taps_;
};

/// A clock whose hand, `re`, is set to the mirror images of the three hours on the score.
class _49_Clock final : public Miti {
 public:
  _49_Clock() : Miti(49) {
    re = 0;
    re_arr = Value{Value::emptyList()};
  }

  // The star circles keep their log of dolls in `re_arr`.
  SavedShape savedShape() const override {
    return {Shape::integer(Locked, Open), Shape::integer(0, kHours),
            Shape::tuple({Shape::list(0, 99, Shape::integer(-1, 999))})};
  }

  void showMiti() override {
    for (int hour = 0; hour <= kHours; ++hour) area().part("z", hour).setAlpha(re == hour ? 1 : 0);
    spot().setVisible(Main::world == worlds::kNormal);
  }

  void solve(Point at) override {
    const Click click = closeUp(at);
    if (click == Click::Closed) rest();
    if (click != Click::Inside) return;
    if (Main::world != worlds::kNormal) return say("毫无反应……");
    say("");
    const auto hour = firstHit(area(), "z", kHours, at, 1);
    // A click on the hour where the hand already stands is not logged, so the same hour cannot be
    // entered twice running.
    if (!hour || re == *hour) return;
    re = *hour;
    hours_.push_back(*hour);
    // The whole log must equal the score's list, and a wrong hour stays in it. If the score held
    // 2, 5, 3, the clicks 1, 2, 5, 3 would fail, and the player would have to close the close-up,
    // which calls rest, to start afresh.
    if (zt == Locked && ff_re() && hours_ == Main::item(items::kClockScore).re_arr[1].integers()) return f_ok();
    say("转动了指针。", "select");
    showMiti();
  }

  bool ff_re() override { return Main::world == worlds::kNormal && Main::item(items::kClockScore).taken(); }

  void f_ok() override {
    zt = Open;
    say(kUnlocked, "unlock");
    rest();
    openPassage(43);
    closeCloseUp();
  }

 private:
  static constexpr int kHours = 6;

  // Hand and log are reset together; otherwise the next attempt would begin with hours that the
  // hand no longer shows.
  void rest() {
    re = 0;
    hours_.clear();
    showMiti();
  }

  std::vector<int> hours_;
};

}  // namespace

std::unique_ptr<Miti> makeOrderLock(int index) {
  switch (index) {
    case 49: return std::make_unique<_49_Clock>();
    default: return std::make_unique<_84_PhoneCard>();
  }
}

}  // namespace merrowin

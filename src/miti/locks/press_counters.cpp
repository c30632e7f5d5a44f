// Locks that count presses, and the lap board, which counts signs.

#include <algorithm>
#include <array>

#include "core/base64.h"
#include "core/text.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "miti/locks/toggles.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

enum State { Locked, Open };

/// Four symbols, each to be pressed once for every piece that it falls into. `re_arr` is their counts, colours and
/// symbols; `re` tells which of them work.
class _73_Island final : public Miti {
 public:
  _73_Island() : Miti(73) {
    re = Value::filled(kButtons, 1);
    re_arr = {Value::filled(kButtons, 0), {7, 4, 5, 6}, {4, Greeter::randomRange(1, 4), 0, 5}};
  }

  SavedShape savedShape() const override {
    return {Shape::integer(Locked, Open), toggles::shape(kButtons),
            Shape::tuple({Shape::list(kButtons, Shape::integer(0, 1'000'000)),
                          Shape::list(kButtons, Shape::integer(4, 7)), Shape::list(kButtons, Shape::integer(0, 5))})};
  }

  void showMiti() override {
    constexpr std::array<Color, 4> kBright{0xFF0000, 0xFFFF00, 0x00CCFF, 0x00FF00};
    constexpr std::array<Color, 4> kDark{0x660000, 0x999900, 0x000066, 0x006600};
    for (const Clip& face : faces()) {
      for (int button = 0; button < kButtons; ++button) {
        const Value& colour = re_arr[1][button];
        // In the hospital's story each button draws its power from the plate of its colour.
        const bool works = Line::index != 6 || Main::miti(61).re_arr[button][1] == colour;
        re.at(button) = works ? 1 : 0;
        re_arr.at(0).at(button) = 0;
        const TextField caption(face.find("t", button));
        caption.setText(std::string_view("!@#$%^").substr(symbolOf(button), 1));
        caption.setColor((works ? kBright : kDark).at(colour.integer() - 4));
        face.find("b", button).gotoAndStop(1);
      }
    }
  }

  void solve(Point at) override {
    const Click click = closeUp(at, whileLocked("柜门已解锁。"));
    if (click == Click::Closed) showMiti();
    if (click != Click::Inside) return;
    say("");
    if (const auto button = firstHitBox(area(), "b", kButtons, at)) press(*button);
  }

  void f_ok() override {
    zt = Open;
    Main::door().openPassage(145);
    closeCloseUp();
    Change::start(index);
  }

 private:
  static constexpr int kButtons = 4;

  int symbolOf(int button) const { return re_arr[2][button].integer(); }

  void press(int button) {
    if (re[button] == 0) return say("这个按钮按不动……");
    const int count = re_arr[0][button].integer() + 1;
    re_arr.at(0).at(button) = count;
    area().part("b", button).gotoAndStop(count % 2 + 1);
    play("lock");
    constexpr std::array kPieces{2, 1, 1, 1, 3, 1};
    if (std::ranges::all_of(Greeter::range(kButtons),
                            [&](int each) { return re_arr[0][each] == kPieces.at(symbolOf(each)); }))
      f_ok();
  }
};

/// Two wall panels that count their knocks. The counts are known only by their digests, and `re` is that of the pair.
class _33_Hide final : public Miti {
 public:
  _33_Hide() : Miti(33) { re = sealed("[3,3]"); }

  SavedShape savedShape() const override { return {Shape::integer(Locked, Open), Shape::text(44)}; }

  void showMiti() override {
    area().gotoAndStop(zt + 1);
    if (!Room::previewing()) counts_ = {};
    if (area()) showItem();
  }

  void solve(Point at) override {
    if (zt != Locked || !area().visible() || !area().hitBox(at)) return;
    const auto zone = firstHit(area(), "w", 2, at);
    for (int each = 0; each < 2; ++each) {
      int& count = counts_[each];
      count = each == zone ? count + 1 : zone && sealed(std::to_string(count)) == sealed("3") ? count : 0;
    }
    if (ff_re() && re == sealed("[" + Value::listOf(counts_).join(",") + "]")) f_ok();
  }

  /// It opens in another chapter.
  bool ff_re() override { return false; }

  void f_ok() override {
    zt = Open;
    showMiti();
    say("打开了暗格！", "on");
  }

 private:
  static std::string sealed(const std::string& json) { return base64::encode(Greeter::digest(json)); }

  std::array<int, 2> counts_{};
};

/// The gymnasium's board, whose signs must spell the places of the memory game's three cards, which are `re`.
/// `re_arr` is the signs, the number chalked beside it, and the lap.
class _91_Round final : public Miti {
 public:
  _91_Round() : Miti(91) {
    re = Value::emptyList();
    re_arr = {Value::emptyList(), Greeter::random(kChalkedNumbers), 1};
  }

  SavedShape savedShape() const override {
    return {Shape::integer(Locked, Open), Shape::list(0, 9, Shape::integer(1, 9)),
            Shape::tuple({Shape::list(0, kSigns, Shape::integer(0, 1)), Shape::integer(0, kChalkedNumbers - 1),
                          Shape::integer(0, 9999)})};
  }

  void showMiti() override {
    const int chalked = re_arr[1].integer();
    label().setVisible(Main::world == std::array{worlds::kCai, worlds::kSheng, worlds::kZhe}.at(chalked % 3));
    label().gotoAndStop(chalked + 1);
    spot().setVisible(worlds::isDark(Main::world));
    if (!area()) return;
    area().gotoAndStop(zt + 1);
    showItem();
    if (zt != Locked) return;
    for (int place = 0; place < kSigns; ++place) {
      const Value& sign = re_arr[0][place];
      area().part("t", place).field("t").setText(sign.isNone() ? "" : sign == 0 ? "-" : "+");
    }
    area().field("tt.t").setText(text::padded(re_arr[2].integer(), 4));
  }

  void solve(Point at) override {
    if (closeUp(at) != Click::Inside || zt != Locked || !ff_re()) return;
    // A digit's five signs are a window on this band.
    constexpr std::string_view kRing = "11110000011111";
    std::string wanted;
    for (const int digit : re.integers()) wanted += kRing.substr(9 - digit, 5);
    if (re_arr[0].join() == wanted) f_ok();
  }

  bool ff_re() override { return Main::miti(90).zt == 1; }

  void f_ok() override {
    zt = Open;
    say("密码正确！", "on");
    showMiti();
  }

 private:
  static constexpr int kSigns = 30;
  static constexpr int kChalkedNumbers = 27;
};

}  // namespace

std::unique_ptr<Miti> makePressCounter(int index) {
  switch (index) {
    case 33: return std::make_unique<_33_Hide>();
    case 73: return std::make_unique<_73_Island>();
    default: return std::make_unique<_91_Round>();
  }
}

}  // namespace merrowin

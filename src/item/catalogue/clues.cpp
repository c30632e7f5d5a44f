// The items that carry a clue, most of them on their back.

#include "item/catalogue/catalogue.h"
#include "item/catalogue/two_sided.h"
#include "item/feedback.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "miti/greeter.h"
#include "miti/miti.h"

namespace merrowin::items {
namespace {

using Turning = TwoSided::Turning;

/// Its heel breaks off, once 大明 has seen what it would fit.
class Shoe final : public TwoSided {
 public:
  explicit Shoe(int index) : TwoSided(index, {.sound = "on", .message = "观察鞋子。", .backFrame = 3}) {}

  void special(Point at) override {
    if (zt == shoe::Whole && inspectedPicture().find("mc").hit(at) && Main::plot(Plot::kHints).seen(kHeelHint)) {
      zt = shoe::Heel;
      redraw();
      report("掰断了鞋跟。", "on");
    } else {
      TwoSided::special(at);
    }
  }

 private:
  static constexpr int kHeelHint = 5;
};

/// Its back bears the digits that the keypad behind it drew.
class ClueBrick final : public TwoSided {
 public:
  using TwoSided::TwoSided;

 private:
  static constexpr int kKeypad = 17;
  static constexpr int kClueEntry = 2;

  void showBack(const Clip& picture) override {
    picture.field("t").setText(Main::miti(kKeypad).re_arr[kClueEntry].join());
  }
};

/// Its seven digits are drawn when they are first seen.
class WoodenChip final : public TwoSided {
 public:
  explicit WoodenChip(int index) : TwoSided(index, {.sound = "on", .message = "翻转木片。", .byBox = true}) {
    re = kUnread;
    shape.re = Shape::exactly(kUnread) | Shape::digits(7);
  }

 private:
  static constexpr int kUnread = -1;

  void showBack(const Clip& picture) override {
    if (re == kUnread) {
      const std::string order = Value::listOf(Greeter::rndDiffOrder<int>({0, 1, 2, 4, 5})).join();
      re = order + std::to_string(Greeter::randomRange(10, 100));
    }
    picture.field("t").setText(re.text());
  }
};

/// Its back gives the gold ring's numbers, from the scene that makes them matter. `re` notes that they were read.
class MirrorShard final : public TwoSided {
 public:
  explicit MirrorShard(int index) : TwoSided(index, {.sound = "on"}) {
    re = false;
    shape.re = Shape::boolean();
  }

 private:
  static constexpr int kGoldRingScene = 16;

  void showBack(const Clip& picture) override {
    if (!Main::plot(Plot::kWarehouse).seen(kGoldRingScene)) return;
    re = true;
    // Parted as one would write them: run together, a 10 among them reads as a 1 and a 0.
    picture.field("t").setText(Main::item(kGoldRing).re.join("-"));
    picture["legend"].show();
  }
};

/// It must be turned face up again before it can be put away.
class Photo final : public TwoSided {
 public:
  explicit Photo(int index) : TwoSided(index, {.sound = "page"}) {}

 private:
  void showBack(const Clip& /*picture*/) override { Wpl::showBtn(false); }
  void showFront(const Clip& /*picture*/) override {
    for (const char* button : {"ck.back", "ck.btn_di"}) Wpl::showBtn(true, Main::MC[button]);
  }
};

/// It shows three digits, `re_arr[0]`, each of which stands for a position of the clock's hand, `re_arr[1]`.
/// `re` is the music man's variant, which decides the pairs that may be left out.
class ClockScore final : public Changeable {
 public:
  explicit ClockScore(int index) : Changeable(index) {
    const std::vector<int> order = Greeter::generatePermutation(0, kShown);
    re = Greeter::random(2);
    std::vector<Pair> pairs{{9, 3}, {6, 6}, {7, 5}, {8, 4}};
    pairs.erase(pairs.begin() + re.integer() + Greeter::random(kShown));
    for (const int k : order) {
      re_arr.at(0).push(pairs[k].digit);
      re_arr.at(1).push(pairs[k].position);
    }
    shape.re = Shape::integer(0, 1);
    shape.re_arr = Shape::tuple({Shape::list(kShown, Shape::integer(6, 9)), Shape::list(kShown, Shape::integer(3, 6))});
  }

  void special(Point at) override {
    Changeable::special(at);
    if (Main::zt != Main::CloseUp) return;
    // The digits can be read while it still lies in its closet.
    if (const Clip closet = Main::view().find("m56.obj"); closet.frame() == slotFrame()) draw(closet);
  }

 private:
  struct Pair {
    int digit;
    int position;
  };
  static constexpr int kShown = 3;

  void decorate(const Clip& picture) const override { picture.field("t").setText(re_arr[0].join()); }
};

}  // namespace

void addClues(Catalogue& catalogue) {
  Item& paper =
      catalogue.add<TwoSided>({kNote, {"字条"}, {"一张字条。", "", "字条被点燃了……"}, Place{52, 2}, kind::kNote},
                              Turning{"page", "翻转字条。"});
  paper.shape.zt = Shape::oneOf({note::Readable, note::Burnt});
  catalogue.add<Shoe>({.index = kShoe,
                       .name = {"高跟鞋", "鞋跟"},
                       .info = {"一只红色高跟鞋。", "一只鞋跟。"},
                       .place = Place{34, 1},
                       .states = 2});

  constexpr Turning kBrick{"on", "翻转砖头。"};
  catalogue.add<ClueBrick>({kClueBrick, {"砖头"}, {"一块砖头。"}, {}, kind::kBrick}, kBrick);
  catalogue.add<TwoSided>({kSpareBrick, {"砖头"}, {"一块砖头。"}, Place{166, 1}, kind::kBrick}, kBrick);

  catalogue.add<WoodenChip>({kWoodenChip, {"木片"}, {"一块木片。"}});
  catalogue.add<ClockScore>({kClockScore, {"乐谱"}, {"一本乐谱。"}, {}, kind::kScore});
  catalogue.add({kPianoScore, {"乐谱"}, {"一本乐谱。"}, Place{26, 1}, kind::kScore});
  catalogue.add<TwoSided>({.index = kWastePaper,
                           .name = {"废纸"},
                           .info = {"一张废纸，上面写着什么。"},
                           .place = Place{117, 1},
                           .hidden = true},
                          Turning{"page"});
  catalogue.add<MirrorShard>({kMirrorShard, {"镜子的碎片"}, {"一块镜子上的碎片。"}, Place{208, 1}, kind::kMirror});
  catalogue.add<Photo>({kPhoto, {"照片"}, {"一张署名为“Pokers”的照片。"}});
}

}  // namespace merrowin::items

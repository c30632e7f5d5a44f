// Bags to open, and the things that puzzles and scenes merely ask for.

#include "item/catalogue/catalogue.h"
#include "item/feedback.h"
#include "item/wpl.h"

namespace merrowin::items {
namespace {

// The values are `Item::zt`, which counts from 1, and pick the matching entry of `name` and
// `info`: 1 for the shut bag, 2 for the opened one.
enum BagState { Shut = 1, Opened };

/// Opened, it is the medical tape that was in it.
class Handbag final : public Item {
 public:
  using Item::Item;

  // Runs after every release and, with `kNowhere`, after redraws. `inspectedPicture` is missing
  // unless this item is open in the view, so a click elsewhere opens nothing.
  void special(Point at) override {
    if (zt == Shut && inspectedPicture().hit(at)) {
      // Must precede the message: `highlightedName` reads `name[zt]`, which from here on is the
      // tape and no longer the bag.
      zt = Opened;
      report("得到" + highlightedName() + "。", "on");
    }
    redraw();
  }
};

/// A protagonist's bag. `re_arr` is what it holds.
class PropBag final : public Item {
 public:
  explicit PropBag(int index) : Item(index) {
    re_arr = {21, 22, 23};
    // Taken from the list just assigned, so the contents and the shape that a saved game may hold
    // cannot drift apart.
    shape.re_arr = Shape::exactly(re_arr);
  }

  void special(Point at) override {
    if (zt != Shut || !inspectedPicture().hit(at)) return;
    // The bag gives up its own cell, hence the one added. Three contents need two free cells: with
    // one free, 3 > 2 refuses, and the bag stays shut for another try.
    if (re_arr.size() > Wpl::freeCells() + 1) {
      report(kBagFull, "lock");
      return;
    }
    // Set before the redraw and the message, since both go by the new state.
    zt = Opened;
    redraw();
    report(info[zt], "on");
    // The bag goes before its contents come, because the room test above counts on its cell. The
    // contents arrive unannounced, which leaves the message about the opening in place.
    Wpl::subItem(index);
    for (const int content : re_arr.integers()) Main::item(content).gt(-1, false);
  }
};

// Rows without field names follow the order index, name, info, place, link, hidden. The rows that
// skip a field on the way to a later one name their fields instead.
const Row kPlain[] = {
    {.index = kPistol,
     .name = {"手枪", "手枪"},
     .info = {"一把没有子弹的手枪。", "一把装有子弹的手枪。"},
     .place = Place{21, 1},
     .states = 2},
    {kHandWheel, {"手轮"}, {"一个手轮。"}, Place{118, 1}},
    {kMask, {"防毒口罩"}, {"材质特殊的口罩，有一定的防尘和防毒效果。"}, Place{"m31", 1}},
    {kDuck, {"小黄鸭"}, {"一只黄色的玩具鸭。"}},
    {kOrangeStick, {"木棍"}, {"一条橙色木棍。"}},
    {kCoat, {"风衣"}, {"一件黑色风衣。"}},
    {kPowerCord, {"电源线"}, {"一条电源线。"}, Place{14, 1}},
    {128, {"手枪"}, {"一把鲁格手枪。"}, Place{74, 2}},
    {kMarker, {"马克笔"}, {"一支黑白双头马克笔。"}, Place{114, 1}},
    {132, {"木片"}, {"一块木片。"}},
    {kUmbrella, {"雨伞"}, {"一把黑色雨伞。"}, Place{26, 2}, kind::kUmbrella, true},
    {kHydroiodicAcid, {"氢碘酸"}, {"一瓶【氢碘酸】溶液。"}},
    {kMorphine, {"吗啡"}, {"一瓶【吗啡】溶液。"}, Place{15, 1}},
    {kPethidine, {"哌替啶"}, {"一瓶【哌替啶】溶液。"}},
    {kPackingTape, {"胶布"}, {"一卷封箱胶布。"}},
    {.index = kChipCoin,
     .name = {"筹码币"},
     .info = {"一枚树脂材质的筹码币。"},
     .place = Place{207, 2},
     .hidden = true},
    {kMemoryStick, {"U盘"}, {"一枚U盘。"}, Place{"m115", 1}},
    {163, {"急救箱"}, {"一个急救箱，但上了锁。"}, Place{204, 1}},
};

// Entry n of each text list belongs to state n. The stick's texts therefore follow `stick::State`:
// 1 with blood, 2 with the ribbon, 3 with the shoe.
const Row kChangeable[] = {
    // The phone raises the coin's state with every call, the third and last one too.
    {.index = kGlowingCoin,
     .name = {"硬币", "硬币", "硬币"},
     .info = {"一枚硬币，橙色光辉。", "一枚硬币，蓝色光辉。", "一枚硬币，黄色光辉。"},
     .states = 4},
    {.index = 133,
     .name = {"纸片S", "纸片A", "纸片M", "纸片P", "纸片L", "纸片E"},
     .info = {"纸片S。", "纸片A。", "纸片M。", "纸片P。", "纸片L。", "纸片E。"},
     .place = Place{"m91", 2},
     .states = 6},
    {.index = kStick,
     .name = {"带血的木棍", "绑着丝带的木棍", "绑着鞋子的木棍"},
     .info = {"一条带血的木棍。", "一条绑着丝带的木棍。", "一条绑着鞋子的木棍。"},
     .place = Place{203, 1},
     .states = 3},
};

}  // namespace

void addObjects(Catalogue& catalogue) {
  for (const Row& row : kPlain) catalogue.add(row);
  for (const Row& row : kChangeable) catalogue.add<Changeable>(row);

  const Row carton{.index = 107,
                   .name = {"纸皮箱", "纸皮箱", "纸皮箱"},
                   .info = {"一个纸皮箱。", "一个纸皮箱。", "一个纸皮箱。"},
                   .states = 3};
  // The carton starts in its last state, not in state 1. Reading the number from the row keeps
  // this true if states are added.
  catalogue.add<Changeable>(carton).zt = carton.states;

  catalogue.add<Handbag>({.index = kHandbag,
                          .name = {"手提袋", "医用胶布"},
                          .info = {"一个手提袋。", "一卷医用胶布。"},
                          .place = Place{"m44", 1},
                          .states = 2});
  // The six bags take 71 to 76 in the order of the owners below. `kFood` is 77, so a seventh owner
  // here would collide with it.
  int index = kFirstPropBag;
  for (const std::string owner : {"苏钰", "安妮", "大明", "小鱼", "凌紫", "玲珑"}) {
    const std::string name = owner + "的道具包";
    catalogue.add<PropBag>({.index = index++,
                            .name = {name},
                            .info = {name + "。", "打开了道具包。"},
                            .link = kind::kPropBag,
                            .states = 2});
  }
}

}  // namespace merrowin::items

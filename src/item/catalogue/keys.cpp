// Keys, card keys, key teeth and key rings.

#include <array>
#include <limits>
#include <map>

#include "core/markup.h"
#include "item/catalogue/catalogue.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {
namespace items {
namespace {

/// The first doors of the passages that the gold ring's three numbers open.
constexpr std::array kRingPassages{301, 303, 305};
constexpr int kKeysOnRing = 10;

/// A numbered tooth in a badge. It bears the name and the picture of whichever badge it holds.
class CombinedKey final : public Item {
 public:
  explicit CombinedKey(int index) : Item(index) {
    // A row carries neither of these fields, so `enter` does not overwrite them.
    chance = Lasting;
    zuheArr = {0, 0};
  }

  void special(Point /*at*/) override {
    if (!taken() || badge() == kNone) return;
    // Written anew from the badge at each call, over the 甲之钥 of the row. A key with index 7 that
    // holds badge 22 is called “斗木獬之钥-7”.
    const std::string title = Main::item(badge()).note + "之钥";
    const std::string number = std::to_string(index);
    name = {title + "-" + number};
    info = {"一把" + markup::highlighted(title) + "，带有" + number + "号钥匙齿。"};
    redraw();
  }

 private:
  void decorate(const Clip& picture) const override {
    if (badge() == kNone) return;
    // The pole star's badge would give frame 0, but it fits only the master key, which is a plain
    // `Item`. The badge after it gives frame 1.
    for (const char* part : {"mc.dw", "mc.color"}) picture[part].gotoAndStop(badge() - kPoleStarBadge);
  }
};

/// The card keys and teeth that lie about. The others are given, or are not in this chapter.
std::optional<Place> placeOf(int item) {
  // Built once, on the first call. Teeth and card keys both look here, and an index that is not
  // listed yields no place, so `enter` leaves the item's `p` untouched.
  static const std::map<int, Place> kPlaces{{13, {16, 1}}, {14, {24, 2}},    {15, {"m2", 1}},
                                            {62, {25, 1}}, {65, {29, 1}},    {67, {17, 1}},
                                            {68, {18, 1}}, {69, {"m18", 1}}, {70, {37, 1}}};
  const auto found = kPlaces.find(item);
  return found == kPlaces.end() ? std::nullopt : std::optional(found->second);
}

const Row kNamedKeys[] = {
    {81, {"思念之匙"}, {"思念之匙。"}},
    {.index = 82, .name = {"痛苦之匙"}, .info = {"痛苦之匙。"}, .place = Place{111, 1}, .need = {kOrangeStick}},
    {83, {"愤怒之匙"}, {"愤怒之匙。"}, Place{"m105", 2}},
    {84, {"惊悸之匙"}, {"惊悸之匙。"}, Place{43, 1}},
    {85, {"喜悦之匙"}, {"喜悦之匙。"}},
    {86, {"缄默之匙"}, {"缄默之匙。"}},
    {87, {"艾薇之匙"}, {"艾薇之匙，白色匙柄。"}, Place{12, 2}},
    {88, {"艾勒之匙"}, {"艾勒之匙，绿色匙柄。"}, Place{22, 1}},
    {89, {"莫夫之匙"}, {"莫夫之匙，蓝色匙柄。"}, Place{34, 2}},
    {90, {"伊薇之匙"}, {"伊薇之匙，橙色匙柄。"}, Place{44, 1}},
    {.index = 91,
     .name = {"伊雷之匙"},
     .info = {"伊雷之匙，紫色匙柄。"},
     .place = Place{54, 1},
     .need = {kDollLeftLeg}},
    {92, {"诺丝之匙"}, {"诺丝之匙，红色匙柄。"}, Place{74, 1}},
    {93, {"守护者之匙"}, {"守护者之匙，白色钥柄。"}},
    {94, {"创造者之匙"}, {"创造者之匙，绿色匙柄。"}},
    {95, {"破坏者之匙"}, {"破坏者之匙，蓝色匙柄。"}, Place{"m20", 2}},
    {96, {"发现者之匙"}, {"发现者之匙，橙色匙柄。"}},
    {97, {"开拓者之匙"}, {"开拓者之匙，紫色匙柄。"}},
    {98, {"支配者之匙"}, {"支配者之匙，红色匙柄。"}, Place{131, 1}},
    {113, {"电梯钥匙"}, {"开启电梯层门的专用钥匙。"}},
};

void addTeethAndTheirKeys(Catalogue& catalogue) {
  catalogue.add({kMasterKey, {"北极星之钥"}, {"一把“北极星之钥”。"}, {}, kind::kCombinedKey}).chance = Item::Lasting;
  for (int key = kFirstCombinedKey; key <= kLastCombinedKey; ++key) {
    catalogue.add<CombinedKey>({key, {"甲之钥"}, {"一把“甲之钥”。"}, {}, kind::kCombinedKey});
  }
  // Starts at the master key, unlike the loop above, since that key has a tooth too, the one
  // without a number in its name. Index and partner both follow from `key`: tooth `kPlainTooth +
  // 7` combines with key 7 alone.
  for (int key = kMasterKey; key <= kLastCombinedKey; ++key) {
    const int tooth = kPlainTooth + key;
    const std::string name = key == kMasterKey ? "钥匙齿" : std::to_string(key) + "号钥匙齿";
    const std::string info = (key == kMasterKey ? "一条" : "") + name + "，需要配合钥匙柄才能正常工作。";
    catalogue.add({tooth, {name}, {info}, placeOf(tooth), kind::kTooth}).zuhe = Combination{{key}};
  }
}

void addRings(Catalogue& catalogue) {
  Item& silver = catalogue.add({kSilverRing, {"钥匙串"}, {"一串银色钥匙。"}, Place{207, 1}, kind::kKeyRing, true});
  // How often the player has tried it.
  silver.re = 0;
  // One below the greatest int, so that one more try can still be counted without overflow.
  silver.shape.re = Shape::integer(0, std::numeric_limits<int>::max() - 1);

  Item& gold = catalogue.add({kGoldRing, {"钥匙串"}, {"一串金色钥匙。"}, {}, kind::kKeyRing});
  // The range ends before 11, so the numbers run from 1 to 10. Entry k belongs to passage k of
  // `kRingPassages`, an order that `f_unlock` relies on.
  gold.re = Value::listOf(Greeter::rndArray(Greeter::range(1, kKeysOnRing + 1), kRingPassages.size()));
  gold.shape.re = Shape::list(kRingPassages.size(), Shape::integer(1, kKeysOnRing));
}

}  // namespace

void addKeys(Catalogue& catalogue) {
  addTeethAndTheirKeys(catalogue);
  for (int card = kCardKeyS; card <= kCardKeyE; ++card) {
    const std::string letter(Item::cardKey(card));
    catalogue.add(
        {card, {"钥匙卡" + letter}, {"一张钥匙卡，身份识别码“" + letter + "”。"}, placeOf(card), kind::kCardKey});
  }
  // A row has no `chance`, so it is set once the item is added, and a new key in the table gets
  // `LastUse` unless this test names it.
  for (const Row& row : kNamedKeys) catalogue.add(row).chance = row.index == kBlueKey ? Item::Lasting : Item::LastUse;
  addRings(catalogue);
}

}  // namespace items

bool f_unlock(const Item& goldRing, int door, int number) {
  for (int k = 0; k < std::ssize(items::kRingPassages); ++k) {
    const int first = items::kRingPassages[k];
    // Either door of a passage will do, but only with that passage's own number. If `re` holds 4,
    // 9 and 2, door 303 opens with 9, while 4 gives false. An entry that is not in `re` is
    // nothing, which equals no number.
    if ((door != first && door != Door::partner(first)) || goldRing.re[k] != number) continue;
    Main::door().openPassage(door);
    return true;
  }
  return false;
}

}  // namespace merrowin

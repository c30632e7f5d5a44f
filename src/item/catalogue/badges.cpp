// The badges, which are the bows of keys: the pole star, the 28 lunar mansions and the seven stars of the Dipper.

#include "core/text.h"
#include "item/catalogue/catalogue.h"
#include "miti/greeter.h"

namespace merrowin::items {
namespace {

struct Badge {
  int index;
  std::string note;
  std::optional<Place> place{};
  bool hidden = false;
  Need need{};
  /// Where the name does not end in the figure, or holds no element.
  std::string figure{};
  std::string mark{};
};

/// Half of all badges lie in one heap.
const Place kHeap{31, 1};
constexpr Need kGiven{Need::kNeverByClick};

// Each index must occur once and fit the catalogue, since a repeated one would replace the item
// added before it. They also run on without a gap, and `CombinedKey` takes its picture's frame
// from the distance between a badge and the pole star's.
const Badge kBadges[] = {
    {21, "牛金牛"},
    {22, "斗木獬", Place{136, 1}},
    {.index = 23, .note = "壁水貐", .place = Place{38, 1}, .hidden = true},
    {.index = 24, .note = "室火猪", .place = Place{"m24", 1}, .need = kGiven},
    {25, "女土蝠"},
    {26, "虚日鼠", Place{52, 1}},
    {27, "危月燕", Place{"m89", 1}},
    {28, "亢金龙", kHeap},
    {.index = 29, .note = "角木蛟", .place = Place{123, 1}, .need = kGiven},
    {30, "箕水豹", kHeap},
    {31, "尾火虎", kHeap},
    {32, "氐土貉", kHeap},
    {33, "房日兔", Place{"m33", 1}},
    {.index = 34, .note = "心月狐", .need = kGiven},
    {35, "鬼金羊", kHeap},
    {36, "井木犴", kHeap},
    {37, "轸水蚓", Place{65, 3}},
    {38, "翼火蛇", kHeap},
    {39, "柳土獐", kHeap},
    {40, "星日马", kHeap},
    {41, "张月鹿", kHeap},
    {42, "娄金狗", Place{"m12", 1}},
    {43, "奎木狼", Place{121, 1}},
    {.index = 44, .note = "参水猿", .place = Place{13, 1}, .hidden = true},
    {45, "觜火猴"},
    {46, "胃土雉", kHeap},
    {47, "昴日鸡", Place{47, 1}},
    {.index = 48, .note = "毕月乌", .place = kHeap, .figure = "鸦"},
    {.index = 49, .note = "天枢", .place = Place{"m29", 1}, .figure = "天枢之星", .mark = "水"},
    {.index = 50, .note = "天璇", .place = kHeap, .figure = "天璇之星", .mark = "土"},
    {.index = 51, .note = "天玑", .place = kHeap, .figure = "天玑之星", .mark = "木"},
    {.index = 52, .note = "天权", .place = kHeap, .figure = "天权之星", .mark = "木"},
    {.index = 53, .note = "玉衡", .place = Place{"m28", 1}, .need = kGiven, .figure = "玉衡之星", .mark = "火"},
    {.index = 54, .note = "开阳", .place = kHeap, .figure = "开阳之星", .mark = "金"},
    {.index = 55, .note = "瑶光", .place = kHeap, .figure = "瑶光之星", .mark = "金"},
};

std::string describe(const std::string& figure) { return "一枚七角形徽章，上面刻有“" + figure + "”的图案。"; }

}  // namespace

void addBadges(Catalogue& catalogue) {
  Item& poleStar = catalogue.add({kPoleStarBadge, {"“北极星”之象征"}, {describe("北极星")}, kHeap, kind::kBadge});
  // The pole star fits the master key alone and gets no note, as that key's name is fixed and not
  // built from a badge.
  poleStar.zuhe = Combination{{kMasterKey}};

  for (const Badge& badge : kBadges) {
    // A mansion's name is its own character, its element and its animal.
    const std::string figure = badge.figure.empty() ? text::slice(badge.note, 2, 1) : badge.figure;
    Item& item = catalogue.add({badge.index,
                                {badge.note + "之象征"},
                                {describe(figure)},
                                badge.place,
                                kind::kBadge,
                                badge.hidden,
                                badge.need});
    // `CombinedKey` builds its title from this: 斗木獬 becomes 斗木獬之钥, and the key's number follows in
    // the name.
    item.note = badge.note;
    item.mark = badge.mark.empty() ? text::slice(badge.note, 1, 1) : badge.mark;
    // The end of the range is exclusive, hence the added 1; the badges of the table fit all
    // combined keys alike.
    item.zuhe = Combination{Greeter::range(kFirstCombinedKey, kLastCombinedKey + 1)};
  }
}

}  // namespace merrowin::items

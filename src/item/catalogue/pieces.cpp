// The items that come in sets: the doll, the mop, and the pieces of three puzzles.

#include "item/catalogue/catalogue.h"
#include "item/catalogue/two_sided.h"
#include "juqing/line.h"

namespace merrowin::items {
namespace {

/// Part B, on which the others are fixed. `re` is the part fixed last: 1 for A, 2 for C.
class Mop final : public Changeable {
 public:
  // The mop is its own result. Fixing a part raises `zt` by one, and the first entry of `zuheInfo`
  // is empty because no combination ends in state 1.
  explicit Mop(int index) : Changeable(index) {
    zuhe = Combination{{kMop}};
    zuheInfo = {"", "组合成功。", "组合成功。"};
    // Chosen by how many states are missing. Where the complete mop (3) is needed, the half-built
    // one (2) is one short and gets the first text; the bare part (1) is two short and gets the
    // second.
    tips = {"还差一点点……", "长度不够……"};
    // None until a part is fixed. `assemble` then stores the part's number less the mop's: 111 -
    // 110 = 1 for A, 112 - 110 = 2 for C.
    shape.re = Shape::none() | Shape::integer(1, 2);
  }

 private:
  // `zt` has already chosen the outer frame; this inner one tells a mop that got A last from one
  // that got C last.
  void decorate(const Clip& picture) const override { picture.find("mc").gotoAndStop(re.integer()); }
};

/// The one hexagonal tile that lies about. `re` notes that its back was seen.
class LooseTile final : public TwoSided {
 public:
  explicit LooseTile(int index) : TwoSided(index, {"on", "翻转瓷砖。"}) {
    re = 0;
    shape.re = Shape::integer(0, 1);
  }

  void special(Point at) override {
    // The tile's row brings no place, so the first run of the hook chooses one by the line being
    // played. Once `p` is filled, the choice is not made again.
    if (p.empty()) {
      hide = Line::index == Line::kWarehouseRoute;
      p = {hide ? Place{117, 2} : Place{"m105", 1}};
    }
    // Still needed on every call: the base class redraws the tile in the bag bar and turns it on a
    // click.
    TwoSided::special(at);
  }

 private:
  // Turning the tile to its front again does not clear the note, as `showFront` is not overridden.
  void showBack(const Clip& /*picture*/) override { re = 1; }
};

const Row kDollParts[] = {
    {102, {"人偶的躯干"}, {"人偶的躯干。"}, Place{73, 1}, kind::kDollPart},
    {103, {"人偶的左臂"}, {"人偶的左臂。"}, {}, kind::kDollPart},
    {104, {"人偶的右臂"}, {"人偶的右臂。"}, Place{36, 1}, kind::kDollPart},
    {105, {"人偶的左腿"}, {"人偶的左腿。"}, Place{52, 3}, kind::kDollPart},
    {106, {"人偶的右腿"}, {"人偶的右腿。"}, Place{11, 1}, kind::kDollPart},
};

void addDoll(Catalogue& catalogue) {
  // The head stands apart from the table because it has two states: still in its parcel, then
  // unpacked. Its name is the same in both.
  catalogue.add<Changeable>({.index = kDollHead,
                             .name = {"人偶的头部", "人偶的头部"},
                             .info = {"一个快递箱，装着人偶的头部。", "人偶的头部。"},
                             .link = kind::kDollPart,
                             .states = 2});
  for (const Row& part : kDollParts) catalogue.add(part);
}

void addMop(Catalogue& catalogue) {
  catalogue.add<Mop>({.index = kMop,
                      .name = {"部件B"},
                      .info = {"拖把的部件B。", "一只拖把，还缺少部件。", "一只拖把。"},
                      .place = Place{28, 1},
                      .link = kind::kMopPart,
                      .states = mop::Complete});
  const auto addPart = [&](const Row& row, const char* refusal) {
    Item& part = catalogue.add(row);
    // A and C both result in the mop, so their rules alone would let them join each other without
    // part B. The attachment order prevents that.
    part.zuhe = Combination{{kMop}, Combination::kAttachment};
    // Entry 3 - 1 = 2: a loose part in state 1, measured against the complete mop.
    part.tips.set(mop::Complete - part.zt, refusal);
  };
  addPart({111, {"部件A"}, {"拖把的部件A。"}, Place{42, 1}, kind::kMopPart}, "长度不够……");
  addPart({112, {"部件C"}, {"拖把的部件C。"}, Place{27, 1}, kind::kMopPart}, "没有效果。");
}

void addBlocks(Catalogue& catalogue) {
  const auto add = [&](int index, int value, std::optional<Place> place = {}, bool hidden = false) {
    // `Row` has no field for the value, so it is set on the item that `add` returns. The eyes
    // below bypass this helper and keep `yj_index` at -1.
    catalogue.add({index, {"方块"}, {"一片方块。"}, std::move(place), kind::kBlock, hidden}).yj_index = value;
  };
  add(136, 11);
  add(137, 12);
  add(138, 41, Place{"m94", 1});
  add(139, 42, Place{"m94", 2});
  add(140, 1);
  add(141, 2, Place{111, 2}, true);
  catalogue.add({142, {"眼球"}, {"一只眼球模型。"}, Place{"m102", 1}, kind::kEye});
  catalogue.add({143, {"眼球"}, {"一只充血的眼球模型。"}, Place{"m102", 2}, kind::kEye});
}

void addTiles(Catalogue& catalogue) {
  const auto tile = [](int index) { return Row{index, {"六角砖"}, {"一片六角形瓷砖。"}, {}, kind::kHexTile}; };
  catalogue.add(tile(145)).m_index = 9;
  // Shares picture 9 with tile 145, but is the only one of the five that finds itself a place and
  // can be turned over.
  catalogue.add<LooseTile>(tile(kLooseTile)).m_index = 9;
  catalogue.add(tile(147)).m_index = 0;
  catalogue.add(tile(148)).m_index = 6;
  catalogue.add(tile(149)).m_index = 12;
}

}  // namespace

void addPieces(Catalogue& catalogue) {
  addDoll(catalogue);
  addMop(catalogue);
  addBlocks(catalogue);
  addTiles(catalogue);
}

}  // namespace merrowin::items

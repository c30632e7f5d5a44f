// Money, and the items that are counted unit by unit.

#include "item/catalogue/catalogue.h"
#include "item/wpl.h"
#include "miti/miti.h"
#include "shell/main_screen.h"

namespace merrowin::items {
namespace {

constexpr int kStartingBalance = 9000;
// Fits a 32-bit `int`, and bounds both the card's balance and the units of a supply.
constexpr int kMostOfAnything = 1'000'000'000;

/// `re` is the balance. The card's face shows only its number, which the mask puzzle deals out.
class BankCard final : public Changeable {
 public:
  explicit BankCard(int index) : Changeable(index) {
    // The balance starts inside the range that the shape allows, which has no room for a debt.
    re = kStartingBalance;
    shape.re = Shape::integer(0, kMostOfAnything);
  }

 private:
  static constexpr int kMaskPuzzle = 31;

  void decorate(const Clip& picture) const override {
    // Read from the puzzle at each drawing and not stored on the card, so the card shows whatever
    // the puzzle holds at that moment.
    picture.field("t").setText(Main::miti(kMaskPuzzle).re.join(" "));
  }
};

struct Supply {
  /// Whose units the description counts.
  enum Count { ShownBag, Everyone };

  int index;
  std::string name;
  std::string description;
  std::string_view link;
  Count count;
  /// What each place gives; without a place, what the first gift is.
  int units;
  std::vector<Place> places{};
};

// `Counted` keeps a reference to its row, so the rows must live as long as the items. The position
// of a place in its list is also its index in `get_arr` and `re_arr`.
const Supply kSupplies[] = {
    {kBullets, "子弹", "手枪的子弹。", {}, Supply::Everyone, 9, {{"m20", 1}}},
    {kFood,
     "干粮",
     "MCDS公司研制的军用食品，疲劳时食用可快速恢复体力。",
     kind::kFood,
     Supply::ShownBag,
     1,
     {{34, 3}, {"m36", 2}, {124, 1, Need{kMop, mop::Complete}}, {"m43", 1}, {"m91", 1}}},
    {kPainkiller,
     "止痛药",
     "MCDS公司研制的【止痛药】，可用于缓解疼痛，副作用尚不明确。",
     kind::kMedicine,
     Supply::ShownBag,
     1,
     {{135, 1}}},
    {kSalicylicAcid, "水杨酸", "MCDS公司研制的【水杨酸】胶囊。", {}, Supply::ShownBag, 1},
    {kAntidote, "解毒剂", "MCDS公司研制的胶囊，可用于中和毒素。", {}, Supply::Everyone, 1},
    {kCopperCoins, "铜板", "看起来像古代的铜板。", kind::kCoins, Supply::ShownBag, 3},
    {kDarts, "飞镖", "一种吸盘式飞镖。", {}, Supply::ShownBag, 6},
};

std::string describe(const Supply& supply, int units) {
  return supply.description + "当前数量：" + std::to_string(units);
}

class Counted final : public Item {
 public:
  Counted(int index, const Supply& supply) : Item(index), supply_(supply) {
    // `addUnits` reads entry `p_index` even for an item without a place, so there is at least one
    // entry. Food has five, one per place. Copper coins have one: the first gift brings 3, later
    // ones 1 each.
    const int sources = std::max(1, static_cast<int>(supply.places.size()));
    p = supply.places;
    // A filled `get_arr` is also what makes `counted()` true, and so sends gifts through
    // `addUnits`.
    get_arr.assign(sources, supply.units);
    re = 0;
    re_arr = Value::filled(sources, 0);
    shape.re = Shape::integer(-kMostOfAnything, kMostOfAnything);
    // One flag, 0 or 1, for each source. Adding or removing a place changes the length that a
    // saved list must have.
    shape.re_arr = Shape::list(sources, Shape::integer(0, 1));
  }

  void special(Point /*at*/) override {
    // Rebuilt each time the hook runs. `openView` runs it through `showInView` before it reports
    // `info`, so the player reads the current number: `re` for all characters, or the units of the
    // shown bag's owner.
    info = {describe(supply_, supply_.count == Supply::Everyone ? re.integer() : f_owner(Wpl::now_wpl))};
  }

 private:
  const Supply& supply_;
};

}  // namespace

void addSupplies(Catalogue& catalogue) {
  catalogue.add<BankCard>({kBankCard, {"银行卡"}, {"一张银行卡。"}});
  for (const Supply& supply : kSupplies) {
    // The loop variable has to stay a reference: the item keeps the address of the row, and a copy
    // would be gone after this pass.
    catalogue.add<Counted>({supply.index, {supply.name}, {describe(supply, 0)}, {}, supply.link}, supply);
  }
}

}  // namespace merrowin::items

// The bags: what is in them, and how things get in and out.

#include "item/wpl.h"

#include <algorithm>

#include "item/feedback.h"
#include "item/item.h"
#include "juqing/plot.h"
#include "world/world_keeper.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kCountedAtStart = 6;

int orViewpoint(int who) { return who == -1 ? Plot::now_js : who; }

// The result counts from the start of the bag, wherever the search began.
std::optional<int> firstCell(const Wpl::Bag& bag, int item, int from = 0) {
  const auto cell = std::find(bag.begin() + from, bag.end(), item);
  return cell == bag.end() ? std::nullopt : std::optional(static_cast<int>(cell - bag.begin()));
}

}  // namespace

void Wpl::reset() {
  init();
  now_wpl = -1;
  page = s_page = 1;
  top = 0;
  bottom = gz_total - 1;
  ck_justOff = tips = overCloseUp_ = false;
  pressedAt_ = {};
}

void Wpl::init() {
  for (Bag& bag : rw_get) bag.fill(items::kNone);
  total.assign(kCountedAtStart, 0);
  shown_ = 0;
  now_item = s_now_item = ck_item = items::kNone;
  now_item_index = -1;
  haveGet = false;
}

Wpl::Bag& Wpl::get() { return get_rw_wpl(shown_); }

// Grows the list on demand: character 7 with six entries makes it eight long, the new ones zero. A
// `who` of -1 must be resolved by `orViewpoint` before, because `at` throws on it.
int& Wpl::totalOf(int who) {
  if (who >= std::ssize(total)) total.resize(who + 1);
  return total.at(who);
}

std::optional<int> Wpl::cellOf(int item) { return firstCell(get(), item); }

int Wpl::freeCells(const Bag& bag) { return static_cast<int>(std::ranges::count(bag, items::kNone)); }

// The recursion is one level deep, since `member > 0` rules out the -1 that starts it.
bool Wpl::searchWpl(int item, int who) {
  if (who != -1) return firstCell(rw_get.at(who), item).has_value();
  return std::ranges::any_of(Plot::getRanks(), [&](int member) { return member > 0 && searchWpl(item, member); });
}

// A short preset leaves the remaining cells empty, and a long one is cut at the bag's size.
// `total` stays as it was until `f_load` counts again.
void Wpl::set_rw(int who, const std::vector<int>& preset) {
  Bag& bag = rw_get.at(who);
  bag.fill(items::kNone);
  std::copy_n(preset.begin(), std::min(preset.size(), bag.size()), bag.begin());
}

void Wpl::changeWpl(int who) {
  now_wpl = orViewpoint(who);
  f_load(now_wpl);
  Plot::showRanks();
}

void Wpl::f_load(int who) {
  shown_ = who;
  // Counted from the cells, which covers a bag that `set_rw` replaced. `shown_` must be set
  // before, because `freeCells` looks at the shown bag by default.
  totalOf(who) = kCells - freeCells();
  for (const int item : get()) {
    if (item != items::kNone) Main::item(item).get_init(who);
  }
  if (now_wpl != -1) {
    const Clip face = bar()["js"];
    // Frames count from 1 and characters from 0.
    face.gotoAndStop(now_wpl + 1);
    if (const Clip outfit = face.find("mc.mc")) outfit.gotoAndStop(Plot::now_dress.at(now_wpl));
  }
  showItem();
}

void Wpl::addItem(int item, int who) {
  // What comes of the inspected item stays on the page that the player is looking at.
  auto cell = firstCell(get(), items::kNone, Main::zt == Main::Inspecting ? (page - 1) * gz_total : 0);
  // The first search runs from the page's first cell, 20 for page 3, to the end of the bag. If
  // that part is full, this one starts over at cell 0.
  if (!cell) cell = firstCell(get(), items::kNone);
  if (cell) {
    get()[*cell] = item;
    ++totalOf(orViewpoint(who));
  }
  now_item = items::kNone;
  const int pageBefore = page;
  showItem(cell ? pageOf(*cell) : page);
  if (!cell || !Main::begin) return;
  if (page != pageBefore) stopBlinks();
  blink(*cell);
}

// If the item already has a cell, neither the bag nor its count changes; the page is only turned
// to it.
void Wpl::addItem2(int item, int who) {
  const auto cell = cellOf(item);
  if (!cell) {
    addItem(item, who);
    return;
  }
  showItem(pageOf(*cell));
  blink(*cell);
}

void Wpl::subItem(int item, bool removeAtOnce, int who) {
  sub_now_item();
  Item& used = Main::item(item);
  if (used.counted()) {
    spendUnit(used);
  } else if (used.chance > Item::LastUse) {
    // An item that starts two above `LastUse` survives two uses and goes with the third. Below
    // `LastUse` a use changes nothing.
    --used.chance;
  } else if (used.chance == Item::LastUse) {
    if (!used.taken() && Main::miti(_57_World::kIndex).re != worlds::kNightmare) {
      // The item was used where it lies, so there is no cell to clear; marking it in `get` is what
      // takes it out of the world.
      used.get = 1;
    } else if (removeAtOnce) {
      subItemAtOnce(item, who);
    }
  }
}

void Wpl::spendUnit(Item& item) {
  item.re = item.re.integer() - 1;
  // The unit's entry is blanked and not erased, so the others keep their positions: with `now_wpl`
  // 2, {2, 2, 5} becomes {-1, 2, 5}.
  if (const auto unit = std::ranges::find(item.owner, now_wpl); unit != item.owner.end()) *unit = -1;
  showItem(page);
  DingWei(item.index);
  Sounds::f_sound("on");
}

void Wpl::subItemAtOnce(int item, int who) {
  // The switch outlasts the call. `f_load` is not run, so `now_wpl` and the face stay as they are.
  if (who != -1) shown_ = who;
  if (const auto cell = cellOf(item)) {
    get()[*cell] = items::kNone;
    --totalOf(orViewpoint(who));
    if (ck_item == item) ck_item = items::kNone;
    showItem(pageOf(*cell));
  }
  sub_now_item();
}

}  // namespace merrowin

#include "item/item.h"

#include <algorithm>

#include "core/markup.h"
#include "item/feedback.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "world/world_keeper.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// What the first route's dreamer takes is still there when she wakes.
bool dreaming() { return Line::index == cast::SuYu && Main::miti(_57_World::kIndex).re == worlds::kNightmare; }

bool hasRoomFor(const Item& item, const Wpl::Bag& bag) {
  return Wpl::freeCells(bag) > 0 || (item.counted() && std::ranges::count(bag, item.index) > 0);
}

}  // namespace

std::string_view Item::cardKey(int item) {
  constexpr std::string_view kLetters = "SAMPLE";
  return items::isCardKey(item) ? kLetters.substr(item - items::kCardKeyS, 1) : std::string_view();
}

std::string Item::highlightedName() const { return markup::highlighted(name[zt]); }

int Item::badge() const { return zuheArr.size() == 2 && items::isBadge(zuheArr[1]) ? zuheArr[1] : items::kNone; }

int Item::f_owner(int character) const {
  return character < 0 ? 0 : static_cast<int>(std::ranges::count(owner, character));
}

int Item::chooseReceiver(int wanted) const {
  const int candidate = wanted == -1 ? get_js : wanted;
  return candidate != -1 && Plot::searchRanks(candidate) ? candidate : Plot::now_js;
}

int Item::get_init(int receiver) {
  get_js = chooseReceiver(receiver);
  if (!dreaming()) get = 1;
  if (chance == Deleted) chance = LastUse;
  if (getNeedOther.item >= 0) Wpl::subItem(getNeedOther.item, false);
  return get_js;
}

/// A place gives its units once, to whoever picks them up there; any other gift is a single unit. An item without a
/// place of its own gives its first units to whoever receives it first.
int Item::addUnits(int receiver, bool atPlace) {
  const bool fromPlace = (atPlace || p.empty()) && !re_arr[p_index].truthy();
  const int units = fromPlace ? get_arr[p_index] : 1;
  if (fromPlace) re_arr.at(p_index) = 1;
  re = re.integer() + units;
  owner.insert(owner.end(), units, receiver);
  return units;
}

bool Item::gt(int receiver, bool announce) { return give(receiver, announce, false); }

bool Item::hasRoom(int receiver, const Item* leaving) const {
  const Wpl::Bag& bag = Wpl::rw_get.at(chooseReceiver(receiver));
  if (hasRoomFor(*this, bag)) return true;
  // An item that is used for the last time is taken out of the shown bag, and leaves its cell free.
  return leaving && !leaving->counted() && leaving->chance == LastUse && &bag == &Wpl::get() &&
         Wpl::f_get(leaving->index);
}

bool Item::give(int receiver, bool announce, bool atPlace) {
  if (!hasRoom(receiver)) {
    items::refuseForFullBag();
    return false;
  }
  const int who = get_init(receiver);
  Wpl::changeWpl(who);
  std::string units;
  if (counted()) {
    units = "x" + std::to_string(addUnits(who, atPlace));
    Wpl::addItem2(index, who);
  } else {
    Wpl::addItem(index, who);
  }
  if (Main::begin && announce) {
    items::report(markup::escape(Plot::name.at(who)) + "得到" + highlightedName() + units + "。", "on");
    if (Main::zt == Main::Inspecting) Wpl::showInView(*this);
  }
  return true;
}

void Item::draw(const Clip& slot) const {
  slot.gotoAndStop(slotFrame());
  const Clip picture = slot["mc"];
  picture.gotoAndStop(displayFrame());
  if (picture) decorate(picture);
}

Clip Item::inspectedPicture() const {
  return Wpl::ck_item == index && Main::zt == Main::Inspecting ? Main::MC.find("ck.mc.mc") : Clip();
}

void Item::redrawInBar() const { draw(Wpl::slotShowing(index)); }

void Item::redraw() const {
  draw(inspectedPicture().parent());
  redrawInBar();
}

}  // namespace merrowin

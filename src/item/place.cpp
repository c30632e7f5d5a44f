// An item in the world: finding its place in the view, drawing it there and picking it up.

#include "item/feedback.h"
#include "item/item.h"
#include "item/shan_guang.h"
#include "item/wpl.h"
#include "shell/game.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The part of the room clip in which a place's path starts.
std::string_view outermost(const Place& place) {
  // The holder "desk.drawer" gives "desk". Without a dot `find` returns npos, and `substr` then
  // yields the whole path. The result points into the place, which must outlive it.
  return std::string_view(place.holder).substr(0, place.holder.find('.'));
}

// A part named "s_" plus the outermost name takes precedence if `preferClose` is set and the view
// has one, so "desk.drawer" is then looked up as "s_desk.drawer".
Clip slotInHolder(const Place& place, bool preferClose) {
  const Clip view = Main::view();
  const bool inSpot = preferClose && view.find("s_" + std::string(outermost(place)));
  return view.find(inSpot ? "s_" + place.holder : place.holder).find("mc", place.slot);
}

bool met(const Need& need) {
  const Item* held = Wpl::selected();
  if (!held) return need.item == Need::kEmptyHand;
  return held->index == need.item && held->zt == need.state;
}

}  // namespace

// A counted item that was taken still lies at a place whose entry in `re_arr` is falsy. `p_index`
// has to be set by `getPath` first.
bool Item::liesAtPlace() const { return !taken() || (counted() && !re_arr[p_index].truthy()); }

// The first place that fits wins, and its index stays in `p_index` for the calls that follow. A
// place in this room ends the search even if its slot is missing, whereas a holder without the
// slot is passed over. With no match `p_index` keeps its old value.
Clip Item::getPath(bool preferClose) {
  for (int k = 0; k < std::ssize(p); ++k) {
    const Place& place = p[k];
    if (place.inRoom() && place.room != Room::room) continue;
    const Clip slot = place.inRoom() ? Main::view().find("mc", place.slot) : slotInHolder(place, preferClose);
    if (!slot && !place.inRoom()) continue;
    p_index = k;
    return slot;
  }
  return {};
}

void Item::showItem() {
  if (hide || p.empty()) return;
  const Clip inSpot = getPath(true);
  drawAtPlace(inSpot);
  if (const Clip inArea = getPath(false); inArea != inSpot) drawAtPlace(inArea);
}

void Item::drawAtPlace(const Clip& slot) {
  if (!slot) return;
  slot.setVisible(liesAtPlace());
  if (!liesAtPlace()) return;
  draw(slot);
  // The glint sets `isShanGuang` and clears it when it goes, so redraws in between add no second
  // one.
  if (!counted() && p.front().inRoom() && !isShanGuang) Main::cast().spawn<ShanGuang>(*this, slot);
}

/// A close-up puts the room out of reach, and a closed close-up what lies in it.
bool Item::withinReach() const {
  const Place& place = p[p_index];
  if (Main::zt == Main::CloseUp) return !place.inRoom();
  return Main::zt == Main::Exploring && (place.inRoom() || Main::view().find(outermost(place)).visible());
}

void Item::getItem(const MouseEvent& event) {
  if (hide) return;
  const Clip slot = getPath(false);
  if (!slot.visible() || !liesAtPlace()) return;
  if (!slot.find("mc").hitBox(event.at) && !(Game::AND && event.target == slot.find("fw"))) return;

  const std::optional<Need> ownNeed = p[p_index].need;
  const Need need = ownNeed.value_or(getNeedOther);
  if (!met(need) || !withinReach()) {
    refuse(need);
    return;
  }
  Wpl::haveGet = true;
  if (!give(-1, true, true)) return;
  // Comes after `give`, so a failed pickup costs no use of the tool. A need that came from
  // `getNeedOther` spends nothing.
  if (ownNeed) Wpl::subItem(ownNeed->item, false);
  Main::room().turn();
}

void Item::refuse(const Need& need) const {
  if (need.item < 0) {
    // Other negative needs pick a text by their size: -3 says the text of state 3.
    if (need.item != Need::kEmptyHand && !tips[-need.item].empty()) Main::say(tips[-need.item]);
    return;
  }
  const Item* held = Wpl::selected();
  const Item& tool = Main::item(need.item);
  // Another item with the same non-empty link passes for the tool.
  if (held != &tool && (!held || tool.link.empty() || held->link != tool.link)) {
    Main::say("太高了，够不到……");
    return;
  }
  // The distance between the states picks the hint: needing state 3 while holding state 1 says
  // text 2. A distance of zero or less finds the empty text, and nothing is said.
  if (const std::string& hint = held->tips[need.state - held->zt]; !hint.empty()) Main::say(hint);
  Wpl::sub_now_item();
}

}  // namespace merrowin

/*
 * Clears a blocked door in two steps: the first doll part put into the body loosens the coffin,
 * and the next click moves it and opens the door of the current route. After that, parts can still
 * be put in, or taken back with an empty hand. `re_arr` keeps them in the order in which they went
 * in, and they come out in the same order.
 */
#include "miti/scenery/coffin.h"

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kParts = 6;
/// Part n is this item + n.
constexpr int kPartItems = items::kDollHead - 1;
/// From route 1.
constexpr int kBlockedDoors[Line::kRouteCount] = {117, 55, 13, 71, 19, 89};
constexpr int kSewerHall = 151;
constexpr int kKeypad = 6;

// On route 4 the parts stay inside until scene 11 of the hints has been seen; elsewhere they can
// be taken back at once.
bool mayTakeBack() {
  constexpr int kOfficeRoute = 4;
  constexpr int kTakingBackScene = 11;
  return Line::index != kOfficeRoute || Main::plot(Plot::kHints).seen(kTakingBackScene);
}

}  // namespace

SavedShape _16_Coffin::savedShape() const {
  return {.zt = Shape::integer(Closed, Moved), .re_arr = Shape::list(0, kParts, Shape::integer(1, kParts))};
}

void _16_Coffin::showMiti() {
  const Clip coffin = area();
  if (!coffin) return;
  // In the nightmare the only coffin is the one in the sewer hall, which the star circles move.
  const bool inSewerHall = Room::room == kSewerHall;
  coffin.setVisible(Main::world == worlds::kNormal ? !inSewerHall : Main::world == worlds::kNightmare && inSewerHall);
  coffin.gotoAndStop(zt == Moved ? 2 : 1);
  // This reads the coffin's visibility, so it has to follow the line that sets it.
  Main::miti(kKeypad).spot().setVisible(coffin.visible() && zt != Moved);
  for (int part = 1; part <= kParts; ++part) coffin["body"].part("m", part).setVisible(re_arr.contains(part));
}

void _16_Coffin::solve(Point at) {
  const Clip coffin = area();
  if (Main::zt != Main::Exploring || !coffin.visible() || !coffin["mc"].hit(at)) return;
  // Tested before the held item, so a second part in hand cannot go in until the coffin has been
  // moved.
  if (zt == Loosened) return moveAside();
  if (zt == Closed) say("一副看似棺木的东西，堵住了房门……");
  if (const Item* held = heldItem()) {
    if (held->link == items::kind::kDollPart && coffin["body"].hit(at)) putIn(held->index);
  } else if (zt == Moved && mayTakeBack()) {
    giveBack();
  }
}

void _16_Coffin::putIn(int item) {
  // The doll's head is kPartItems + 1 and is therefore stored as part 1.
  re_arr.push(item - kPartItems);
  Wpl::subItem(item);
  if (zt == Closed) zt = Loosened;
  showMiti();
  say(zt == Loosened ? "装入了道具，棺木松动了……" : "装入了道具……", "on");
}

void _16_Coffin::moveAside() {
  zt = Moved;
  // Routes count from 1 and the table from 0: route 3 opens door 13. The prologue has no entry.
  if (Line::index != Line::kPrologue) Main::door().openPassage(kBlockedDoors[Line::index - 1]);
  showMiti();
  say("棺木被移开了。", "挪动");
}

void _16_Coffin::giveBack() {
  // Stops at the first part that cannot be taken, which stays inside with those behind it.
  Value::List& parts = re_arr.editList();
  while (!parts.empty() && Main::item(kPartItems + parts.front().integer()).gt()) parts.erase(parts.begin());
  showMiti();
}

}  // namespace merrowin

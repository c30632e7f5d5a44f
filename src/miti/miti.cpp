/*
 * Finds a puzzle's clips in the current view by its number and runs the steps that puzzles share:
 * close-ups, messages, passages and exchanges of items. The clips are looked up afresh at each
 * call, so none is kept across a change of view. Control hangs on Main::zt, which openCloseUp()
 * and closeCloseUp() change together with the area's visibility. A release goes through closeUp(),
 * whose answer tells the puzzle whether to act on it.
 */
#include "miti/miti.h"

#include "item/feedback.h"
#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/room.h"

namespace merrowin {

Clip Miti::area() const { return Main::view().find("m", index); }

Clip Miti::spot() const { return Main::view().find("s_m", index); }

Clip Miti::label() const { return Main::view().find("t_m", index); }

std::vector<Clip> Miti::faces() const {
  std::vector<Clip> present{area(), spot()};
  std::erase_if(present, [](const Clip& clip) { return !clip; });
  return present;
}

// Where there is a spot, the area is a close-up. Showing it here would put it on the screen
// without Main::zt being CloseUp.
void Miti::f_canShow() {
  (spot() ? spot() : area()).setVisible(canShow);
  label().setVisible(canShow);
}

void Miti::getMiti(const MouseEvent& event) const {
  const Clip own = area();
  const bool onArea = own.visible() && !own.isField() && (event.target == own || event.target == own.find("mc"));
  const bool clicked = Main::zt == Main::Exploring && (onArea || event.target == label());
  // The spot tells a close-up from an object that simply stands in the room. An open close-up
  // claims a release wherever it lands.
  const bool open = Main::zt == Main::CloseUp && own.visible() && spot();
  if (clicked || open) now_miti = index;
}

void Miti::showItem() {
  if (Room::previewing()) return;
  for (const auto& item : Main::_item) {
    item->showItem();
    item->special(Main::MC.position());
  }
}

Miti::Click Miti::closeUp(Point at, const CloseUp& rules) {
  if (exploring() && spot().visibleAndHit(at)) {
    if (rules.refusal) {
      say(*rules.refusal);
      return Click::Refused;
    }
    openCloseUp();
    return Click::Opened;
  }

  const Clip own = area();
  if (!own.visible()) return Click::Elsewhere;
  const Clip edge = rules.edge == CloseUp::Edge::Face ? own["mc"] : own;
  // A miss outside the room view gives Elsewhere and leaves the close-up open, unless
  // closesFromAnywhere is set.
  if (!edge.hit(at) && (rules.closesFromAnywhere || Main::scene().hit(at))) {
    closeCloseUp();
    say("");
    return Click::Closed;
  }
  return own.hit(at) ? Click::Inside : Click::Elsewhere;
}

// The message is held as a view, so its text must outlive the returned rules.
Miti::CloseUp Miti::whileLocked(std::string_view onceOpen) const {
  return {.refusal = zt == 0 ? std::nullopt : std::optional(onceOpen)};
}

void Miti::openCloseUp() const {
  area().show();
  Main::zt = Main::CloseUp;
}

void Miti::closeCloseUp() const {
  area().hide();
  Main::zt = Main::Exploring;
}

bool Miti::exploring() { return Main::zt == Main::Exploring && !heldItem(); }

void Miti::say(std::string_view message, std::string_view sound) {
  Main::say(message);
  if (!sound.empty()) play(sound);
}

void Miti::play(std::string_view sound) { Sounds::f_sound(sound); }

void Miti::openPassage(int door) {
  Main::door().openPassage(door);
  Main::room().turn();
}

Item* Miti::heldItem() { return Wpl::selected(); }

bool Miti::trade(int old) {
  const Item* offered = heldItem();
  if (old == items::kNone) {
    if (offered) Wpl::subItem(offered->index);
    return true;
  }
  Item& back = Main::item(old);
  // Checked before anything is taken, so a refusal leaves the hand and the place as they were.
  // With empty hands gt() alone decides.
  if (offered && !back.hasRoom(-1, offered)) {
    items::refuseForFullBag();
    return false;
  }
  // The held item goes first, so that its room is free when the old one comes back.
  if (offered) Wpl::subItem(offered->index);
  return back.gt();
}

bool Miti::holding(int item) { return Wpl::now_item == item; }

std::optional<int> firstHit(const Clip& holder, std::string_view prefix, int count, Point at, int first) {
  for (int number = first; number < first + count; ++number) {
    if (holder.find(prefix, number).hit(at)) return number;
  }
  return std::nullopt;
}

}  // namespace merrowin

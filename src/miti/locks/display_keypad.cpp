/*
 * Takes a click from hit test to verdict: `solve` filters it, `press` turns it into typed text,
 * and `judge` compares the text with the answer once enough has been typed. The entry in `da` is
 * not part of the saved shape, and a redraw outside a preview empties it. Derived locks replace
 * the answer, the idle text or the judging and share the rest.
 */
#include "miti/locks/display_keypad.h"

#include "miti/locks/keys.h"
#include "world/room.h"

namespace merrowin {

SavedShape DisplayKeypad::savedShape() const { return {.zt = Shape::integer(Locked, Solved)}; }

void DisplayKeypad::showMiti() {
  if (!Room::previewing()) da.clear();
  for (const Clip& face : faces()) {
    face.findField("show").setText(idleText());
    if (const std::string caption = signCaption(); !caption.empty()) face.findField("note").setText(caption);
  }
}

void DisplayKeypad::solve(Point at) {
  // A keypad without a spot hangs in plain view, and has no close-up to leave.
  const bool inside = spot() ? closeUp(at, whileLocked()) == Click::Inside : area().visibleAndHit(at);
  if (!inside) return;
  say("");
  press(at);
  judge();
}

void DisplayKeypad::press(Point at) {
  const Clip pad = area();
  if (const auto number = firstHit(pad, "b", 10, at)) {
    keys::dip(pad.part("b", *number));
    type({keys::digit(*number)}, model_.wipe != Wipe::Never);
  } else if (pad["note"].hit(at)) {
    type(signTyped(), model_.wipe == Wipe::AnyKey);
  } else if (pad["clear"].hit(at)) {
    keys::dip(pad["clear"]);
    showMiti();
    play(model_.clearSound);
  }
}

void DisplayKeypad::type(const std::string& key, bool wipes) {
  const TextField display = area().field("show");
  // `da` is empty only before the first key, so the idle text goes once and later keys stay
  // visible.
  if (wipes && da.empty()) display.clear();
  da += key;
  display.setText(display.text() + (model_.starred ? "*" : key));
  play("select");
}

void DisplayKeypad::judge() {
  if (zt != Locked || !entryComplete()) return;
  if (ff_re() && da == answer()) {
    f_ok();
    if (spot()) closeCloseUp();
  } else {
    refuse();
  }
  // Follows either verdict, since emptying `da` lets the next key start a new entry.
  showMiti();
}

void DisplayKeypad::f_ok() {
  zt = Solved;
  openPassage(model_.door);
  say(model_.success, "unlock");
}

}  // namespace merrowin

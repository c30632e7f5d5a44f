/*
 * Opens a door once three cards of the same face have been turned one after another. `turn` adds
 * the face to `turned_` and the card's place to the lap board's record. `showMiti` is also the
 * reset, so a wrong card, a closed close-up or a redraw starts the attempt over.
 */
#include "miti/games/memory_match.h"

#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kCards = 9;
constexpr std::size_t kAlike = 3;
constexpr int kFaceDown = 1;
constexpr int kDoor = 27;
constexpr int kLapBoard = 91;

Value::List deck() { return {1, 1, 1, 2, 2, 2, 3, 3, 3}; }

/// The lap board's answer is the places of the matched cards, in the order in which they were turned.
Value& lapRecord() { return Main::miti(kLapBoard).re; }

}  // namespace

_90_XXL::_90_XXL() : Miti(90) { re = Greeter::rndOrder(deck()); }

SavedShape _90_XXL::savedShape() const {
  return {.zt = Shape::integer(Locked, Open), .re = Shape::permutationOf(deck())};
}

void _90_XXL::showMiti() {
  for (const Clip& frame : faces()) {
    for (int card = 1; card <= kCards; ++card) frame.find("b", card).gotoAndStop(kFaceDown);
  }
  turned_.clear();
  // Once the door is open the record must outlast redraws, so it is emptied only while locked.
  if (zt == Locked && lapRecord().size() > 0) lapRecord() = Value::emptyList();
  spot().setVisible(Main::world == worlds::kNormal);
}

void _90_XXL::solve(Point at) {
  const Click click = closeUp(at, whileLocked("门禁已解除。"));
  if (click == Click::Closed) showMiti();
  if (click != Click::Inside || zt != Locked) return;
  say("");
  const auto card = firstHit(area(), "b", kCards, at, 1);
  // A card that is already face up is passed over, so one card cannot count twice.
  if (card && area().part("b", *card).frame() == kFaceDown) turn(*card);
}

void _90_XXL::turn(int card) {
  const int face = re[card - 1].integer();
  area().part("b", card).gotoAndStop(kFaceDown + face);
  turned_.push_back(face);
  lapRecord().push(card);

  // The first card is compared with itself, and so sets the face that the others must have.
  if (face != turned_.front()) {
    showMiti();
    say(kWrongCode, "lock");
  } else if (turned_.size() == kAlike && ff_re()) {
    f_ok();
    closeCloseUp();
  } else {
    play("select");
  }
}

// In another world a third match leaves the cards up. Each face is there three times, so a fourth
// card must miss and reset them.
bool _90_XXL::ff_re() { return Main::world == worlds::kNormal; }

void _90_XXL::f_ok() {
  zt = Open;
  openPassage(kDoor);
  say("密码正确，门禁解除。", "unlock");
}

}  // namespace merrowin

/*
 * Runs a panel of sixteen cells that opens a door when their faces match a fixed pattern. A click
 * steps one cell to its next face, redraws the panel and then compares all the cells with the
 * answer. Clicks do nothing until two clues elsewhere in the game have been found, and the pattern
 * opens the door only once the photo is taken.
 */
#include "miti/locks/suit_panel.h"

#include "item/ids.h"
#include "item/item.h"
#include "juqing/scripts/miti_plot.h"
#include "miti/games/whiteboard.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr int kCells = 16;
/// Blank, ♠, ♥, ♣, ♦.
constexpr int kFaces = 5;
constexpr std::string_view kAnswer =
    "1040"
    "0203"
    "3001"
    "0420";
// The answer has a blank here, its seventh digit.
constexpr int kTriedCell = 6;
constexpr int kMainDoor = 309;

}  // namespace

_114_PokerDecor::_114_PokerDecor() : Miti(kIndex) { re_arr = Value::filled(kCells, 0); }

SavedShape _114_PokerDecor::savedShape() const {
  return {.zt = Shape::integer(Locked, Open), .re_arr = Shape::list(kCells, Shape::integer(0, kFaces - 1))};
}

void _114_PokerDecor::showMiti() {
  for (const Clip& panel : faces()) {
    panel.gotoAndStop(zt + 1);
    for (int cell = 0; cell < kCells; ++cell) panel.part("b", cell).gotoAndStop(re_arr[cell].integer() + 1);
  }
}

void _114_PokerDecor::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  const bool understood = Main::miti(_113_September::kIndex).zt == _113_September::TurnedOver &&
                          Main::plot(Plot::kHints).seen(_4_MitiPlot::kSuitPanel);
  if (!understood) return;
  if (zt == Open) return say(kAlreadyUnlocked);
  const auto cell = firstHit(area(), "b", kCells, at);
  if (!cell) return;
  step(*cell);
  if (ff_re() && re_arr.join() == kAnswer) f_ok();
}

// Goes straight to step, so it needs no clues and never checks the pattern: a scene cannot open
// the door this way.
void _114_PokerDecor::tryOneKey() { step(kTriedCell); }

void _114_PokerDecor::step(int cell) {
  // The last face, 4, wraps to the blank, 0, so a cell clicked too far comes round again.
  re_arr.at(cell) = (re_arr[cell].integer() + 1) % kFaces;
  play("btn1");
  showMiti();
}

bool _114_PokerDecor::ff_re() { return Main::item(items::kPhoto).taken(); }

void _114_PokerDecor::f_ok() {
  zt = Open;
  Main::door().set(kMainDoor, DoorState::Open);
  say(kUnlocked, "unlock");
  Main::room().turn();
}

}  // namespace merrowin

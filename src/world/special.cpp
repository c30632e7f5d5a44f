#include "world/special.h"

#include "juqing/line.h"
#include "miti/miti.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

/// On two routes, seeing the dissecting room wakes the first star circle.
void applyPrologueRule() {
  constexpr int kDissectingRoom = 117;
  constexpr int kStarCircles = 1;
  constexpr int kActive = 1;
  if ((Line::index != 2 && Line::index != 4) || !Main::map().visited(kDissectingRoom)) return;
  Value& circles = Main::miti(kStarCircles).re_arr.at(0);
  circles.at(0) = kActive;
}

/// Once the boulder has moved, the mortuary wants its card, and two routes find the ways to the control room open.
void applyBoulderRule() {
  constexpr int kBoulder = 97;
  constexpr int kShaftKeypad = 103;
  constexpr int kSolved = 1;
  constexpr int kMortuaryDoor = 175;
  constexpr int kShaftDoor = 189;
  constexpr int kControlRoomDoor = 141;
  if (Main::miti(kBoulder).zt == 0) return;

  const bool waysOpen = Line::index == 1 || Line::index == 6;
  Miti& keypad = Main::miti(kShaftKeypad);
  keypad.zt = waysOpen || keypad.zt == kSolved ? kSolved : 0;
  Main::door().setPassage(kMortuaryDoor, DoorState::Identity);
  if (waysOpen) {
    Main::door().openPassage(kShaftDoor);
    Main::door().openPassage(kControlRoomDoor);
  }
}

}  // namespace

Special::Special() {
  keep(Game::MC.onFrame([] {
    // This chapter is a single part, so a chapter card has no doors, puzzles or bags to set up for the next.
    change = false;
    if (Line::part == 0) applyPrologueRule();
    if (Line::part == Line::kChapterPart) applyBoulderRule();
  }));
}

}  // namespace merrowin

/*
 * Puts up two short-lived prompts for journeys, a refusal box and a go button, each of which ends
 * itself through `dismiss`.
 */
#include "world/travel_prompts.h"

#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/map.h"
#include "world/move_ai.h"

namespace merrowin {

TipsUnAutoMove::TipsUnAutoMove() {
  keep(Game::MC.add("maps/refusal", "refusal"));
  keep(Game::MC.onPress([this](const MouseEvent&) { dismiss(); }));
  Sounds::f_sound("off");
}

MapMoveBtn::MapMoveBtn(int destination, Point pointer) {
  enum Frame { kIdle = 1, kUnderPointer };
  const Clip button = keep(Main::MC.add("maps/go", "go"));
  button.moveTo(pointer + Point{1, 1});
  keep(Main::MC.onMove(
      [button](const MouseEvent& event) { button.gotoAndStop(button.hit(event.at) ? kUnderPointer : kIdle); }));
  keep(Main::MC.onRelease([this, button, destination](const MouseEvent& event) {
    if (button.hit(event.at)) {
      if (Main::zt == Main::BigMap) Main::map().f_map();
      Move_Ai::start(destination);
    }
    // A release beside the button also ends it, without a journey.
    dismiss();
  }));
}

}  // namespace merrowin

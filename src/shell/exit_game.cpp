/*
 * Asks for confirmation, with the kind choosing both the clip's frame and the effect: LeaveGame
 * clears Main::begin, QuitProgram asks the system to exit. Backing out resumes Main only for
 * LeaveGame.
 */
#include "shell/exit_game.h"

#include <utility>

#include "shell/main_screen.h"
#include "stage/stage.h"

namespace merrowin {

ExitGame::ExitGame(Kind kind) : kind(kind), clip_(keep(stage().document().add("ui/panels/exit", "exitGame"))) {
  clip_.gotoAndStop(kind);
  // Outside play the front end is set to Overlay so that it ignores the clicks meant for the
  // dialog. During play _zt stays empty, and f_back then leaves Game::zt alone.
  if (kind == QuitProgram && Game::zt != Game::Playing) _zt = std::exchange(Game::zt, Game::Overlay);
  keep(clip_.onRelease([this](const MouseEvent& event) {
    if (clip_["t_back"].hitBox(event.at)) {
      f_back();
    } else if (clip_["t_exit"].hit(event.at)) {
      confirm();
    }
  }));
}

void ExitGame::f_back() {
  if (kind == LeaveGame) Main::resume();
  if (_zt) Game::zt = *_zt;
  dismiss();
}

void ExitGame::confirm() {
  if (kind == LeaveGame) {
    Main::begin = false;
  } else {
    platform().system.exit();
  }
  dismiss();
}

}  // namespace merrowin

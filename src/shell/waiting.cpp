/*
 * Lowers a curtain with a random picture over a change of screens and locks the play screen
 * meanwhile. The curtain's last frame calls `finish`, which uses `Game::zt` to decide whether play
 * or the menu's music starts, then clears `Main::waiting` and dismisses the actor.
 */
#include "shell/waiting.h"

#include "juqing/line.h"
#include "miti/greeter.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "stage/stage.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr int kPictures = 7;

}  // namespace

void Waiting::start() { stage().cast().spawn<Waiting>(); }

void Waiting::clearMusic() {
  constexpr int kEndingSungThrough = 1;
  if (Line::now_ending != kEndingSungThrough) Sounds::f_bgm(Sounds::kClear);
}

Waiting::Waiting() : clip_(keep(Game::MC.add("ui/curtain", "curtain"))) {
  Main::waiting = true;
  Main::begin = false;
  Main::zt = Main::Locked;
  clearMusic();
  clip_["mc"].gotoAndStop(Greeter::random(kPictures) + 1);
  keep(clip_.onFrame([this] {
    if (clip_.atLastFrame()) finish();
  }));
}

void Waiting::finish() {
  if (Game::zt == Game::Playing) {
    // Frame 1 of `jq` counts as no scene. While a scene shows, the room's music and the
    // `Exploring` state are left alone, but the game still begins.
    const bool sceneShowing = Main::MC["jq"].frame() != 1;
    if (!sceneShowing) {
      Room::bgm();
      Main::zt = Main::Exploring;
    }
    Main::begin = true;
  } else if (Game::zt == Game::Menu) {
    Sounds::f_bgm("m_menu");
  }
  Main::waiting = false;
  dismiss();
}

}  // namespace merrowin

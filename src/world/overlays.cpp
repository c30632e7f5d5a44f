#include "world/overlays.h"

#include "shell/game.h"
#include "stage/stage.h"

namespace merrowin {
namespace {

/// Frame 1 is clear air, so once the gas drifts its loop leaves that frame out.
class PoisonGas final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void enterFrame(int frame) override {
    if (frame == 1) clip().stop();
    if (clip().atLastFrame()) clip().gotoAndPlay(2);
  }
};

/// Too much to draw for a phone.
class Nightmare final : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void enterFrame(int /*frame*/) override {
    if (Game::AND) clip().hide();
  }
};

}  // namespace

// The sewer, the well and the alarm need no code: their files say that they take no mouse and whether they play.
void defineOverlays(Stage& stage) {
  stage.define<PoisonGas>("中毒环境_140");
  stage.define<Nightmare>("梦魇效果_144");
}

}  // namespace merrowin

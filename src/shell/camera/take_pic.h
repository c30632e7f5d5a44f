#pragma once

#include "shell/main_screen.h"
#include "stage/actor.h"

namespace merrowin {

/// One shot of the camera: it photographs the room view into the album, with the input locked while its shutter plays.
class TakePic final : public Actor {
 public:
  TakePic();

  static bool running() { return Main::cast().find<TakePic>() != nullptr; }

 private:
  enum class State { Idle, ShutterShown, Taken };

  void showShutter();
  void take();
  void finish();

  State zt = State::Idle;
  Clip shutter_;
  Main::State interrupted_ = Main::Exploring;
};

}  // namespace merrowin

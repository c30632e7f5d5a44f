#pragma once

#include "shell/game.h"
#include "stage/actor.h"

namespace merrowin {

/// The ripple that shows where a finger touched the view.
class Click_mc final : public Actor {
 public:
  explicit Click_mc(Point at) {
    const Clip mark = keep(Game::MC.add("ui/tap", "tap"));
    mark.moveTo(at);
    keep(mark.onFrame([this, mark] {
      if (mark.atLastFrame()) dismiss();
    }));
  }
};

}  // namespace merrowin

#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The fast-forward button. It blinks during a scene that was completed before on this route, or in expert mode.
/// One is spawned for each game.
class KuaiJin final : public Actor {
 public:
  KuaiJin();

 private:
  void onFrame();
  void onRelease(Point at) const;

  Clip clip_;
};

}  // namespace merrowin

#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The banner that tells of a new objective. A click on it opens the big map.
class NewMission final : public Actor {
 public:
  /// Puts it up, in place of one that is up already.
  static void show();
  /// The banner that is up, or a missing clip.
  static Clip mc();
  /// For the play screen's release handler: a release on the banner's shape counts, whatever its target.
  static void mouseUp(Point at);

  NewMission();

 private:
  void openMap();
  void step();

  Clip clip_;
};

}  // namespace merrowin

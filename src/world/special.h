#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The route rules: door and puzzle states that follow from the route and the chapter part, applied every frame.
class Special final : public Actor {
 public:
  /// A chapter card was shown, and the next frame begins the new part.
  static inline bool change = false;
  static void reset() { change = false; }

  Special();
};

}  // namespace merrowin

#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The flashlight, which follows the pointer over the room view and is a beam in the dark worlds.
class Light final : public Actor {
 public:
  Light();
};

}  // namespace merrowin

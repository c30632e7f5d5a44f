#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The box that says that no journey can be made now. The next press takes it away.
class TipsUnAutoMove final : public Actor {
 public:
  TipsUnAutoMove();
};

/// A go button that stands by itself at the pointer until the next release. Its journey is not counted.
class MapMoveBtn final : public Actor {
 public:
  MapMoveBtn(int destination, Point pointer);
};

}  // namespace merrowin

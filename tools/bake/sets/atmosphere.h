#pragma once

#include "ink.h"

namespace sets {

/// The light that hangs in the air: shafts from windows, cones under lamps and the halos round them.
class Atmosphere {
 public:
  Atmosphere(const Tracer& tracer, const Lens& lens, const Grid<Sight>& sights);

  /// At a pixel of the picture.
  Vec3 at(int x, int y) const;

 private:
  Grid<Vec3> glow_;
};

}  // namespace sets

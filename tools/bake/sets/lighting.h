#pragma once

#include "ink.h"

namespace sets {

/// The light at one place.
struct Lit {
  Vec3 direct, indirect;
  Vec3 sheen;      ///< Highlights and reflections, which the paint does not colour.
  float open = 0;  ///< 1 in the open, 0 deep in a corner.

  Lit operator+(const Lit& o) const {
    return {direct + o.direct, indirect + o.indirect, sheen + o.sheen, open + o.open};
  }
  Lit operator*(float k) const { return {direct * k, indirect * k, sheen * k, open * k}; }
};

/// The light on everything in view, worked out for every second pixel from few rays and then smoothed along surfaces.
class Lighting {
 public:
  Lighting(const Tracer& tracer, const Lens& lens, const Grid<Sight>& sights);

  Lit at(int x, int y, const Contact& contact) const;

 private:
  struct Probe {
    Vec3 point, normal;
    float tolerance = 0;  ///< How far off its plane a neighbour may lie; 0 where there is only sky.
  };

  static float likeness(const Probe& probe, Vec3 point, Vec3 normal);
  void smooth(int dx, int dy, bool indirectOnly);

  Grid<Probe> probes_;
  Grid<Lit> light_;
};

/// What one light sends to a point, if nothing is in the way.
struct Arrival {
  Vec3 color, towards;
  float distance = 0;
};

/// `spot` picks the place on the light, within the unit disc.
Arrival arrival(const Light& light, Vec3 point, Vec2 spot);

/// Neighbouring pixels take the sixteen numbers in turn, so that a blur four wide averages all of them.
inline int ditherIndex(int x, int y) {
  constexpr int kOrder[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  return kOrder[(y & 3) * 4 + (x & 3)];
}

Vec3 skyColor(const Air& air, Vec3 direction);

}  // namespace sets

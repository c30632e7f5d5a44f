#pragma once

#include "grid.h"
#include "lens.h"
#include "tracer.h"

namespace sets {

/// A surface's paint before any light falls on it.
struct Paint {
  Vec3 color;
  float glow = 0;
  float crisp = 0;  ///< How far a clue covers it, which is spared the brush and the shadows.
};

/// The decals that one camera sees, each drawn at about the size at which it appears.
class Decals {
 public:
  Decals(const Scene& scene, const Camera& camera, const Lens& lens, const Region& region);

  void apply(const Contact& contact, Paint& paint) const;

 private:
  struct Texel {
    std::uint8_t blue, green, red, alpha;
  };
  struct Sheet {
    const Decal* decal;
    Frame inverse;
    Vec3 facing;
    Grid<Texel> texels;
  };

  static Grid<Texel> rasterise(const Decal& decal, const Lens& lens);

  std::vector<Sheet> sheets_;
  std::vector<std::vector<int>> byPiece_;
};

}  // namespace sets

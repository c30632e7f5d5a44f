#pragma once

#include <cstdint>
#include <vector>

#include "geometry.h"

namespace sets::mesh {

/// Someone lying on their back on a table top under a sheet, head towards -x. The cloth rests on the shape and falls
/// from it in straight runs, as a sheet does, so that it bridges the neck and the gap between the legs and stands up
/// over the feet; loose cloth gathers into folds that run downhill from what holds it up.
class LyingFigure {
 public:
  /// `half` is half the top's size; the chest stands `chest` above it.
  LyingFigure(Vec2 half, float chest, std::uint32_t seed);

  /// How far the cloth stands above the top at a point over it.
  float lift(Vec2 at) const;
  /// How much shorter the cloth hangs past the edge at a point on it, heading out along `out`: what the figure takes
  /// up.
  float shortening(Vec2 edge, Vec2 out) const;

 private:
  Vec2 half_;
  int columns_ = 0, rows_ = 0;
  std::vector<float> cloth_;                           ///< Centimetres above the top, on a grid over it.
  std::vector<float> endShortening_, sideShortening_;  ///< By row, and by column.
};

}  // namespace sets::mesh

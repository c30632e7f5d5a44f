#pragma once

#include "grid.h"
#include "scene.h"

namespace sets {

constexpr int kViewWidth = 600, kViewHeight = 400;

/// A camera with a picture of a given size. Picture coordinates are pixels.
class Lens {
 public:
  Lens(const Camera& camera, int width);

  Region picture() const { return {0, 0, width_, width_ * kViewHeight / kViewWidth}; }
  /// Pixels for each unit of the view.
  float density() const { return static_cast<float>(width_) / kViewWidth; }
  /// The width of a pixel at that distance.
  float footprint(float distance) const { return distance * pixel_; }
  Vec3 eye() const { return frame_.origin; }

  Ray straightRay(float x, float y) const;
  /// The ray of a slightly unsteady hand, which is what makes every line wobble.
  Ray ray(float x, float y) const;

  /// The picture's x and y, and the depth in z. A point behind the camera has a negative depth.
  Vec3 project(Vec3 point) const;
  /// The pixels that a box may cover.
  Region cover(const Frame& frame, const Bounds& bounds) const;

 private:
  Frame frame_, inverse_;
  int width_;
  float pixel_;
  Vec2 centre_;
};

}  // namespace sets

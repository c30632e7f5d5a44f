/*
 * Turns picture positions into rays and points back into picture positions. In the camera's own
 * frame y is the depth, x runs right and z up, while picture y grows downwards. ray() adds a sway
 * that project() leaves out, so the two are not exact inverses.
 */
#include "lens.h"

#include "textures.h"

namespace sets {

Lens::Lens(const Camera& camera, int width)
    : frame_(camera.frame), inverse_(frame_.inverse()), width_(width), pixel_(2 * camera.spread / width) {
  centre_ = {width / 2.f, picture().height() * (.5f + camera.shift)};
}

Ray Lens::straightRay(float x, float y) const {
  return {frame_.origin, unit(frame_.direction({(x - centre_.x) * pixel_, 1, (centre_.y - y) * pixel_}))};
}

Ray Lens::ray(float x, float y) const {
  constexpr float kWavelength = 30, kSway = 1.35f;
  // Measuring both wavelength and sway in units of the view gives the same wobble at every picture
  // size.
  const float u = x / (density() * kWavelength), v = y / (density() * kWavelength), sway = kSway * density();
  return straightRay(x + (cloudNoise(u, v) - .5f) * sway, y + (cloudNoise(u + 7.3f, v + 4.1f) - .5f) * sway);
}

Vec3 Lens::project(Vec3 point) const {
  const Vec3 p = inverse_.point(point);
  // Holding the depth at 1 or more avoids a division by zero; the true depth is still returned in
  // z.
  const float scale = 1 / (std::max(p.y, 1.f) * pixel_);
  return {centre_.x + p.x * scale, centre_.y - p.z * scale, p.y};
}

Region Lens::cover(const Frame& frame, const Bounds& bounds) const {
  Bounds seen;
  for (int i = 0; i < 8; ++i) seen.add(project(frame.point(bounds.corner(i))));
  if (seen.high.z < 1) return {};
  // A box that reaches closer than depth 1 has corners whose projection does not bound it, so the
  // whole picture is taken.
  if (seen.low.z < 1) return picture();
  return Region{floorInt(seen.low.x), floorInt(seen.low.y), floorInt(seen.high.x) + 1, floorInt(seen.high.y) + 1}
      .grown(2)
      .within(picture());
}

}  // namespace sets

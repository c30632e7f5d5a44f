#pragma once

#include "bvh.h"
#include "lens.h"

namespace sets {

/// Part of every cache key. Raise it with any change to how a scene is painted.
constexpr int kPainterVersion = 4;

struct Pixel {
  Vec3 color;
  float alpha = 1;
  float content = 0;  ///< Changes whenever another thing is seen here, and not when only the light changes.
};

using Picture = Grid<Pixel>;

/// Paints what one camera sees.
class Painter {
 public:
  /// `width` is that of the whole picture in pixels, a multiple of 12.
  Painter(const Scene& scene, const Bvh& bvh, const Camera& camera, int width);

  Picture backdrop() const;
  /// What these loose things add to the backdrop, with their outlines and shadows, cropped. It is empty if they are
  /// out of sight.
  Picture cutOut(const Tags& tags) const;

 private:
  float meter() const;

  const Scene& scene_;
  const Bvh& bvh_;
  Camera camera_;
  Lens lens_;
  float exposure_;
};

/// The camera with these tags on stage, and the loose things that they lie in.
Camera showing(const Scene& scene, Camera camera, const Tags& tags);

/// Row by row as ARGB words, the colours multiplied by alpha.
std::vector<std::uint32_t> packed(const Picture& picture);

}  // namespace sets

#pragma once

#include <mutex>
#include <optional>

#include "library.h"
#include "painter.h"

namespace sets {

/// Where a tagged thing is in a view, in view units.
struct Sighting {
  std::vector<Vec2> outline;  ///< Round what can be seen of it, large enough to click. Empty if it is out of sight.
  Vec2 origin;
  float unitsPerCentimetre = 0;  ///< At its origin.
  /// An affine fit to its front, or to its top if it lies flat: the top left corner and the two sides from there.
  Vec2 corner, across, down;
};

/// One built set, ready to be painted and measured from any thread.
class Studio {
 public:
  Studio(Library& library, const std::string& name);

  const Scene& scene() const { return scene_; }
  const Camera& camera(const std::string& name) const;
  /// Throws unless the set has all these tags.
  void require(const Tags& tags) const;

  Painter painter(const Camera& camera, int width) const { return {scene_, bvh(), camera, width}; }
  Sighting sight(const Camera& camera, const Tags& tags) const;

  /// Stands for all that the camera's backdrop depends on, and for nothing else.
  std::uint64_t digest(const Camera& camera) const;
  /// The same for the cut-out and the sighting of these tags.
  std::uint64_t digest(const Camera& camera, const Tags& tags, bool withGhosts) const;

 private:
  const Bvh& bvh() const;
  std::vector<Vec2> outline(const Camera& camera, const Tags& tags) const;

  std::string name_;
  Scene scene_;
  mutable std::once_flag built_;
  mutable std::optional<Bvh> bvh_;
};

}  // namespace sets

#pragma once

#include "bvh.h"

namespace sets {

/// Where a ray meets a triangle.
struct Contact {
  const Triangle* triangle = nullptr;
  const Piece* piece = nullptr;
  Vec3 point;
  Vec3 normal, plane;  ///< The smooth normal and the triangle's own, both turned towards the ray.
  Vec2 uv;
  float distance = kFar;
};

/// The scene as one camera has it: with its loose things on or off stage, and without the wall that it stands behind.
class Tracer {
 public:
  Tracer(const Scene& scene, const Bvh& bvh, const Camera& camera);

  const Scene& scene() const { return scene_; }
  const std::vector<Light>& lights() const { return lights_; }

  /// What the camera sees first, be it glass.
  Hit first(const Ray& ray) const { return trace<false>(ray, kFar, kSeen); }
  /// What the camera sees, through any glass.
  Hit solid(const Ray& ray) const { return trace<false>(ray, kFar, kSeenSolid); }
  /// What light meets.
  Hit bounce(const Ray& ray) const { return trace<false>(ray, kFar, kSolid); }
  bool shadowed(const Ray& ray, float limit) const { return static_cast<bool>(trace<true>(ray, limit, kCasts)); }
  /// The first thing of these tags along the ray, ghosts included, whatever stands before it.
  Hit tagged(const Ray& ray, const std::vector<bool>& pieces) const;

  /// Whether the piece went with the wall that the camera stands behind.
  bool struck(const Piece& piece) const;
  const Piece& pieceOf(int triangle) const { return scene_.pieces[owners_[triangle]]; }
  /// Meets the triangle's plane, also a little outside its edges.
  Contact contact(const Ray& ray, int triangle) const;

 private:
  enum Role : std::uint8_t { kSeen = 1, kSeenSolid = 2, kSolid = 4, kCasts = 8, kCuttable = 16 };

  template <bool kAny>
  Hit trace(const Ray& ray, float limit, Role role) const {
    return bvh_.trace<kAny>(ray, limit, [&](int triangle, float distance) {
      const int roles = roles_[triangle];
      return (roles & role) && !((roles & kCuttable) && cutAway(owners_[triangle], ray.at(distance)));
    });
  }
  bool cutAway(int piece, Vec3 point) const;

  const Scene& scene_;
  const Bvh& bvh_;
  Vec3 eye_;
  std::vector<std::uint8_t> roles_;
  std::vector<int> owners_;
  std::vector<std::vector<Hole>> holes_;  ///< By piece, each with its frame inverted.
  std::vector<Light> lights_;
};

Bounds worldBounds(const Frame& frame, const Bounds& local);

}  // namespace sets

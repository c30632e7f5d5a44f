/*
 * Decides what the rays of one camera can meet. The constructor reduces each piece to a set of
 * role bits and copies them to its triangles, so that a trace can reject most unwanted hits with
 * one test. Holes are cut during the trace: a hit inside one is refused and the ray goes on.
 * contact() then works out the surface at a triangle that was hit.
 */
#include "tracer.h"

namespace sets {
namespace {

/// A hole also takes the skirting and the rails that stand this far proud of its wall.
constexpr float kHoleLip = 5;

bool behind(Side wall, const Bounds& room, Vec3 eye) {
  switch (wall) {
    case Side::North: return eye.y > room.high.y;
    case Side::South: return eye.y < room.low.y;
    case Side::East: return eye.x > room.high.x;
    case Side::West: return eye.x < room.low.x;
    case Side::Ceiling: return eye.z > room.high.z;
    default: return false;
  }
}

bool inside(const Hole& hole, Vec3 p) {
  const float half = hole.size.x / 2, height = hole.size.z;
  if (std::abs(p.x) > half || p.z < 0 || p.z > height || p.y < -kHoleLip || p.y > hole.size.y + kHoleLip) return false;
  if (hole.form == Hole::Square) return true;
  const float rise = hole.form == Hole::Arch ? std::min(half, height) : height / 2, above = p.z - (height - rise);
  // The lining has 16 straight sides to a half turn, and their middles come in to cos(pi/32) =
  // .9952 of the radius. Cutting at .995 lets the wall reach them; with fewer sides a gap would
  // open.
  return (hole.form == Hole::Arch && above < 0) || length(Vec2{p.x / half, above / rise}) < .995f;
}

}  // namespace

Bounds worldBounds(const Frame& frame, const Bounds& local) {
  Bounds bounds;
  for (int i = 0; i < 8; ++i) bounds.add(frame.point(local.corner(i)));
  return bounds;
}

Tracer::Tracer(const Scene& scene, const Bvh& bvh, const Camera& camera)
    : scene_(scene), bvh_(bvh), eye_(camera.frame.origin), holes_(scene.pieces.size()) {
  for (Hole hole : scene.holes) {
    if (!scene.present(hole.tag, camera)) continue;
    const Vec3 size = hole.size;
    const Bounds reach =
        worldBounds(hole.frame, {{-size.x / 2, -kHoleLip, 0}, {size.x / 2, size.y + kHoleLip, size.z}});
    // Inverted only after `reach` has used the forward frame. From here on the frame takes world
    // points into the hole, as cutAway() needs.
    hole.frame = hole.frame.inverse();
    for (std::size_t i = 0; i < scene.pieces.size(); ++i)
      if (scene.pieces[i].cuttable && scene.pieces[i].bounds.touches(reach)) holes_[i].push_back(hole);
  }
  std::vector<std::uint8_t> roles;
  for (const Piece& piece : scene.pieces) {
    // A struck wall loses only the bits for being seen. It still stops light and casts shadows, so
    // the lighting does not change when the camera moves behind it.
    const bool seen = !struck(piece), solid = piece.material.clear == 0;
    const int all = seen * kSeen | (seen && solid) * kSeenSolid | solid * kSolid | piece.casts * kCasts |
                    !holes_[roles.size()].empty() * kCuttable;
    // With no bits set a ghost or an absent thing is met by no trace except tagged(), which
    // ignores roles and holes.
    roles.push_back(piece.ghost || !scene.present(piece.tag, camera) ? 0 : all);
  }
  for (const Triangle& triangle : scene.triangles) {
    owners_.push_back(triangle.piece);
    roles_.push_back(roles[triangle.piece]);
  }
  for (const Light& light : scene.lights)
    if (scene.present(light.tag, camera)) lights_.push_back(light);
}

bool Tracer::struck(const Piece& piece) const { return behind(piece.wall, scene_.room, eye_); }

bool Tracer::cutAway(int piece, Vec3 point) const {
  return std::ranges::any_of(holes_[piece], [&](const Hole& hole) { return inside(hole, hole.frame.point(point)); });
}

Hit Tracer::tagged(const Ray& ray, const std::vector<bool>& pieces) const {
  return bvh_.trace<false>(ray, kFar, [&](int triangle, float) { return pieces[owners_[triangle]]; });
}

Contact Tracer::contact(const Ray& ray, int index) const {
  const Triangle& t = scene_.triangles[index];
  const Vec3 a = t.point[1] - t.point[0], b = t.point[2] - t.point[0], across = cross(a, b);
  const float slope = dot(across, ray.along), squared = dot(across, across);
  // A ray almost parallel to the plane gets distance 0, and so its own start as the point, instead
  // of a division by nearly nothing.
  const float distance = std::abs(slope) > 1e-12f ? dot(across, t.point[0] - ray.from) / slope : 0;
  const Vec3 point = ray.at(distance), offset = point - t.point[0];
  const float u = dot(cross(offset, b), across) / squared, v = dot(cross(a, offset), across) / squared;
  const Vec3 plane = across * ((slope > 0 ? -1 : 1) / std::sqrt(squared));
  const Vec3 normal = unit(t.normal[0] * (1 - u - v) + t.normal[1] * u + t.normal[2] * v);
  return {&t,      &scene_.pieces[t.piece],
          point,   dot(normal, plane) < 0 ? -normal : normal,
          plane,   t.uv[0] * (1 - u - v) + t.uv[1] * u + t.uv[2] * v,
          distance};
}

}  // namespace sets

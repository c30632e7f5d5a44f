#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry.h"

namespace sets {

/// A fault in a set or in its use. The message starts with the file and line where one is known.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Pattern {
  Plain,
  Plaster,
  Concrete,
  Wood,
  Planks,
  Parquet,
  Tiles,
  Checker,
  Bricks,
  Stones,
  Panels,
  Stripes,
  Damask,
  Carpet,
  Fabric,
  Plaid,
  Metal,
  Ribs,
  Tread,
  Mesh,
  Hazard,
  Marble,
  Earth,
  Water
};

/// Colours are paint, as written in the set, not light.
struct Material {
  Pattern pattern = Pattern::Plain;
  Vec3 color = grey(.6f);
  Vec3 second = grey(-1);  ///< Joints, veins or motif; negative takes a shade of `color`.
  Vec2 size{30, 30};
  float angle = 0;
  float wear = .25f, damp = 0, rust = 0, peel = 0, moss = 0;
  float gloss = 0, mirror = 0, glow = 0, clear = 0;
  float ink = 1;
};

struct Triangle {
  Vec3 point[3], normal[3];
  Vec2 uv[3];   ///< Centimetres along the surface.
  Vec2 extent;  ///< The size of the face where it has edges that can chip, else zero.
  int piece = 0;
};

enum class Side { None, North, East, South, West, Ceiling };

constexpr int kUntagged = -1;

/// One shape in one material. Ink runs wherever two pieces meet.
struct Piece {
  Material material;
  int tag = kUntagged;
  Side wall = Side::None;  ///< A camera behind this wall does not see the piece.
  bool cuttable = false;   ///< Holes pass through it.
  bool ghost = false;      ///< Never painted; it only gives its tag a shape.
  bool casts = true;
  std::uint32_t seed = 0;
  Bounds bounds{};
  std::uint64_t digest = 0;
};

struct Hole {
  enum Form { Square, Arch, Round };
  Frame frame;  ///< At the middle of the sill, with y into the wall.
  Vec3 size;
  Form form = Square;
  int tag = kUntagged;
};

/// A picture projected along its frame's y onto whatever lies within `size.y` of it.
struct Decal {
  Frame frame;
  Vec3 size;
  std::string svg;
  float opacity = 1, wear = 0, glow = 0;
  bool crisp = false;
  int tag = kUntagged;
};

struct Light {
  enum Kind { Lamp, Sun, Beam };
  Kind kind = Lamp;
  Frame frame;
  Vec3 color, along{0, 0, -1};
  float reach = 0, radius = 0;
  float cone = 0;  ///< Half angle in degrees; 0 shines all round.
  float halo = 0, shaft = 0;
  Vec2 window;  ///< The opening that a beam falls through.
  int tag = kUntagged;
};

struct Air {
  Vec3 ambient{.12f, .16f, .23f};
  Vec3 zenith{.03f, .04f, .06f}, horizon{.03f, .04f, .06f};
  Vec3 haze{.45f, .52f, .58f};
  float hazeDepth = 9000;
  float exposure = 1;
};

struct Tag {
  std::string name;
  int parent = kUntagged;
  bool loose = false;
  Frame frame;
  Bounds bounds;  ///< In `frame`.
};

using Tags = std::set<std::string>;

struct Camera {
  std::string name;
  Frame frame;         ///< Looking along y.
  float spread = .7f;  ///< The tangent of half the horizontal field of view.
  float shift = 0;     ///< How far the picture is slid up, in picture heights.
  float exposure = 1;
  Tags with, without;
};

/// A set with every prop expanded, in world coordinates.
struct Scene {
  std::vector<Triangle> triangles;
  std::vector<Piece> pieces;
  std::vector<Hole> holes;
  std::vector<Decal> decals;
  std::vector<Light> lights;
  std::vector<Tag> tags;
  std::vector<Camera> cameras;
  Air air;
  Bounds room;  ///< The first room's inside.

  /// Whether `tag`, or a tag around it, is one of `names`.
  bool within(int tag, const Tags& names) const {
    for (; tag != kUntagged; tag = tags[tag].parent)
      if (names.contains(tags[tag].name)) return true;
    return false;
  }
  /// Whether what carries `tag` is on stage for the camera.
  bool present(int tag, const Camera& camera) const {
    for (; tag != kUntagged; tag = tags[tag].parent) {
      if (camera.without.contains(tags[tag].name)) return false;
      if (tags[tag].loose && !camera.with.contains(tags[tag].name)) return false;
    }
    return true;
  }
};

}  // namespace sets

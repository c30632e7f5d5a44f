/*
 * Builds the basic shapes of a set as meshes and adds them to the scene as pieces. makeShape finds
 * the function for a command, which takes its sizes from the arguments and returns a mesh around
 * its own origin. The material is read next, and add() moves the mesh into the world and records
 * its piece. The order in which arguments are taken is the order in which they are written in the
 * set.
 */
#include "builder.h"

namespace sets {
namespace {

using mesh::Mesh;

// The braces make the three reads happen from left to right.
Vec3 threeSizes(Arguments& a) { return {a.number("width"), a.number("depth"), a.number("height")}; }

// Rounder for bigger things: a radius of 2 gets 10 sides, 8 gets 18 and 20 gets 32. Fewer than 3
// would enclose nothing.
int sidesFor(Arguments& a, float radius) {
  return std::max(3, static_cast<int>(a.option("sides", radius < 3 ? 10 : radius < 12 ? 18 : 32)));
}

std::vector<Vec3> points(Arguments& a) {
  std::vector<Vec3> found;
  for (const Value& value : a.lists()) found.push_back(toPoint(value));
  if (found.size() < 2) throw Error("at least two points are needed");
  return found;
}

Mesh box(Arguments& a, std::uint32_t) {
  const Vec3 size = threeSizes(a);
  const float radius = a.option("round", 0);
  // `taper` is read only without rounding, so giving both leaves it over and finish() objects.
  return radius > 0 ? mesh::roundedBox(size, radius) : mesh::box(size, a.option("taper", 1));
}

Mesh cylinder(Arguments& a, std::uint32_t) {
  const float radius = a.number("radius"), height = a.number("height"), top = a.number(radius);
  const float wall = a.option("hollow", 0);
  std::vector<Vec2> profile{{0, 0}, {radius, 0}, {top, height}, {0, height}};
  // Up the outside, over the rim and down to a floor as thick as the wall. Radius 10, height 20
  // and `hollow=1` give 10,0 10,20 9,20 9,1 and 0,1 after the centre.
  if (wall > 0) profile = {{0, 0}, {radius, 0}, {top, height}, {top - wall, height}, {radius - wall, wall}, {0, wall}};
  return mesh::lathe(profile, sidesFor(a, std::max(radius, top)), a.option("arc", 360));
}

Mesh ball(Arguments& a, std::uint32_t seed) {
  const float x = a.number("radius"), y = a.number(x), z = a.number(x);
  // Lowered by half its height, so it is placed by its middle, unlike `soft`.
  return mesh::moved(mesh::cushion(Vec3{x, y, z} * 2, 1, a.option("lumps", 0), seed), Frame::at({0, 0, -z}));
}

Mesh lathe(Arguments& a, std::uint32_t) {
  std::vector<Vec2> profile;
  float widest = 0;
  // Here x is the distance from the axis and y the height.
  for (const Vec3 p : mesh::bend(points(a), a.option("bend", 0))) {
    profile.push_back({p.x, p.y});
    widest = std::max(widest, p.x);
  }
  return mesh::lathe(profile, sidesFor(a, widest), a.option("arc", 360));
}

Mesh tube(Arguments& a, std::uint32_t) {
  const float radius = a.number("radius"), end = a.number(radius);
  auto path = points(a);
  // Read even if a sag replaces it below, so that it is not left over.
  float bend = a.option("bend", radius * 2.5f);
  if (const float sag = a.option("sag", 0); sag != 0) {
    constexpr int kSteps = 12;
    std::vector<Vec3> hanging{path.front()};
    for (std::size_t k = 1; k < path.size(); ++k) {
      // Starts at 1 because the span before has already added this one's first point.
      for (int step = 1; step <= kSteps; ++step) {
        const float t = 1.f * step / kSteps;
        // A parabola that is 0 at both ends and `sag` deep in the middle; a quarter of the way
        // along it is .75 of that.
        hanging.push_back(mix(path[k - 1], path[k], t) - Vec3{0, 0, sag * 4 * t * (1 - t)});
      }
    }
    path = std::move(hanging);
    // The steps already curve, and rounding such short pieces would spoil them.
    bend = 0;
  }
  return mesh::tube(mesh::bend(path, bend), radius, end, static_cast<int>(a.option("sides", radius < 2.5f ? 8 : 16)));
}

Mesh ring(Arguments& a, std::uint32_t) {
  constexpr int kSteps = 10;
  const float radius = a.number("radius"), thickness = a.number("thickness");
  std::vector<Vec2> profile;
  // The last point repeats the first to close the circle. `thickness` is its radius, so a value of
  // 2 makes a ring 4 thick, half of it below the origin.
  for (int i = 0; i <= kSteps; ++i)
    profile.push_back(
        {radius - thickness * std::cos(2 * kPi * i / kSteps), -thickness * std::sin(2 * kPi * i / kSteps)});
  return mesh::lathe(profile, sidesFor(a, radius), a.option("arc", 360));
}

Mesh shape(Arguments& a, std::uint32_t) {
  const bool flat = a.flag("flat");
  const auto outline = mesh::parsePath(a.word("path"));
  const float depth = a.number("thickness");
  const Mesh upright = mesh::extrusion(outline, depth);
  // Tilted first, then lifted by half its thickness.
  return flat ? mesh::moved(upright, Frame::at({0, 0, depth / 2}) * Frame::tilted(-90)) : upright;
}

Mesh soft(Arguments& a, std::uint32_t seed) {
  const Vec3 size = threeSizes(a);
  return mesh::cushion(size, a.option("round", .5f), a.option("lumps", .5f), seed);
}

Mesh rock(Arguments& a, std::uint32_t seed) { return mesh::rock(threeSizes(a), seed); }

Mesh cloth(Arguments& a, std::uint32_t seed) {
  const Vec2 size{a.number("width"), a.number("height")};
  // One fold for every 16 of width unless told otherwise, so 160 wide gets 10.
  return mesh::curtain(size, a.option("folds", size.x / 16), a.option("depth", 4), a.option("gather", 0), seed);
}

Mesh drape(Arguments& a, std::uint32_t seed) {
  const Vec3 size = threeSizes(a);
  return mesh::drape(size, a.option("drop", 25), seed, a.option("figure", 0));
}

}  // namespace

// The reference is good only until another piece is added, since the list may move.
Piece& Builder::add(const Mesh& mesh, const Material& material, Context& context) {
  for (Triangle triangle : mesh::moved(mesh, context.frame)) {
    // The index of the piece that is added after the loop.
    triangle.piece = static_cast<int>(scene_.pieces.size());
    scene_.triangles.push_back(triangle);
  }
  return scene_.pieces.emplace_back(Piece{.material = material,
                                          .tag = context.tag,
                                          .wall = context.wall,
                                          .casts = material.glow == 0 && material.clear == 0,
                                          .seed = static_cast<std::uint32_t>(context.chance.word(2).value)});
}

void Builder::addGhost(const Mesh& mesh, Context context) { add(mesh, {}, context).ghost = true; }

bool Builder::makeShape(const std::string& command, Arguments& arguments, Context& context) {
  static const std::map<std::string, Mesh (*)(Arguments&, std::uint32_t)> shapes = {
      {"box", box},     {"cyl", cylinder}, {"ball", ball}, {"lathe", lathe}, {"tube", tube},  {"ring", ring},
      {"shape", shape}, {"soft", soft},    {"rock", rock}, {"cloth", cloth}, {"drape", drape}};
  const auto found = shapes.find(command);
  // Nothing has been taken from the arguments yet, so the caller can report the name.
  if (found == shapes.end()) return false;
  const bool centred = arguments.flag("mid"), cuttable = arguments.flag("cut"), casts = !arguments.flag("noshadow");
  Mesh made = found->second(arguments, static_cast<std::uint32_t>(context.chance.value));
  // Centred in the shape's own frame, before add() turns and places it.
  if (centred) {
    Bounds bounds;
    for (const Triangle& triangle : made)
      for (const Vec3 point : triangle.point) bounds.add(point);
    made = mesh::moved(std::move(made), Frame::at(-bounds.centre()));
  }
  // Read after the shape is made: `shape` takes its path as a word too, and the path comes first.
  Material surface = material(arguments.word("material"));
  surface.ink = arguments.option("ink", surface.ink);
  // Must be settled before add(), which decides from it whether the piece casts a shadow.
  surface.glow = arguments.option("glow", surface.glow);
  Piece& piece = add(made, surface, context);
  piece.cuttable = cuttable;
  // `noshadow` can take the shadow away, but leaving it out does not give one to a glowing piece.
  piece.casts &= casts;
  return true;
}

// A lone number makes a cube of that size. With no solid triangles beside it, this box becomes the
// bounds of its tag.
void Builder::spot(Arguments& arguments, Context& context) {
  const float width = arguments.number(4.f), depth = arguments.number(width), height = arguments.number(width);
  addGhost(mesh::box({width, depth, height}), context);
}

}  // namespace sets

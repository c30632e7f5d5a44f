#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "scene.h"

/// Shapes as triangles. Unless it is given by points, a shape stands on its origin and faces -y.
namespace sets::mesh {

using Mesh = std::vector<Triangle>;
using Outline = std::vector<std::vector<Vec2>>;

/// A flat face from `corner`; its texture starts at `uv`.
Mesh quad(Vec3 corner, Vec3 across, Vec3 up, Vec2 uv = {});
/// A smooth sheet through `at(u, v)`, both running from 0 to 1.
Mesh sheet(int columns, int rows, const std::function<Vec3(float, float)>& at);

Mesh box(Vec3 size, float taper = 1);
Mesh roundedBox(Vec3 size, float radius);
/// Between a ball (`roundness` 1) and a box (0), dented by `lumps`.
Mesh cushion(Vec3 size, float roundness, float lumps, std::uint32_t seed);
Mesh rock(Vec3 size, std::uint32_t seed);
/// Turns (radius, height) points about z. With 8 sides or fewer it is faceted.
Mesh lathe(const std::vector<Vec2>& profile, int sides, float arc = 360);
Mesh tube(const std::vector<Vec3>& points, float radius, float endRadius, int sides);
/// Hangs from its origin. `gather` draws the lower part to the right, or to the left if negative.
Mesh curtain(Vec2 size, float folds, float depth, float gather, std::uint32_t seed);
/// A cloth over a box of that size, hanging `drop` down its sides; with a `figure` of that height lying under it along
/// x, head towards -x.
Mesh drape(Vec3 size, float drop, std::uint32_t seed, float figure = 0);
/// An outline in (x, z), filled by the even-odd rule and `depth` thick.
Mesh extrusion(const Outline& outline, float depth);
/// The sides alone of an outline in (x, z), from y = `front` to `back`.
Mesh band(const std::vector<Vec2>& loop, float front, float back);

/// Reads SVG path data without arcs.
Outline parsePath(std::string_view data);
/// Rounds each corner of a polyline over at most `radius`.
std::vector<Vec3> bend(const std::vector<Vec3>& points, float radius);

void append(Mesh& mesh, const Mesh& more);
Mesh moved(Mesh mesh, const Frame& frame);

}  // namespace sets::mesh

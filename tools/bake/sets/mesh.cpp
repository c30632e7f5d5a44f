/*
 * Builds shapes as plain lists of triangles, mostly by handing four corners at a time to addQuad.
 * Closed lumps and cloth are functions over a unit square that sheet samples, deriving normals and
 * texture coordinates from the sampled points; the other shapes compute their own. Faceted shapes
 * have their normals replaced at the end by those of the flat triangles. Corner order matters
 * throughout, because it decides which way those normals point.
 */
#include "mesh.h"

#include <optional>

#include "figure.h"
#include "textures.h"

namespace sets::mesh {
namespace {

struct Vertex {
  Vec3 point, normal;
  Vec2 uv;
};

// Splits the quad into a-b-c and a-c-d and drops a triangle without area. Callers rely on this to
// let corners coincide at poles, at points on an axis and in fans.
void addQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Vec2 extent = {}) {
  for (const auto& [p, q] : {std::pair{&b, &c}, std::pair{&c, &d}}) {
    if (length(cross(p->point - a.point, q->point - a.point)) < 1e-5f) continue;
    mesh.push_back({{a.point, p->point, q->point}, {a.normal, p->normal, q->normal}, {a.uv, p->uv, q->uv}, extent});
  }
}

Mesh faceted(Mesh mesh) {
  for (Triangle& t : mesh) std::ranges::fill(t.normal, unit(cross(t.point[1] - t.point[0], t.point[2] - t.point[0])));
  return mesh;
}

/// Neighbouring stretches share a normal unless they meet at a crease.
Vec2 blendedNormal(Vec2 stretch, Vec2 neighbour) {
  // Turns the stretch a quarter to the right, so a profile running upwards gets an outward normal.
  // The minimum length avoids dividing by zero.
  const auto normal = [](Vec2 v) { return Vec2{v.y, -v.x} * (1 / std::max(length(v), 1e-6f)); };
  const Vec2 a = normal(stretch), b = normal(neighbour);
  // .78 is the cosine of about 39 degrees: a bend of 30 degrees is smoothed, a right angle stays
  // sharp.
  if (a.x * b.x + a.y * b.y < .78f) return a;
  return (a + b) * (1 / length(a + b));
}

/// A smooth bump in -1..1 that has no seam on a closed shape.
float bump(Vec3 p, std::uint32_t seed) {
  // The remainder keeps the offset small enough for a float to hold the fractions of `p`. Seeds 3
  // and 1000 therefore give the same bumps.
  const auto offset = static_cast<float>(seed % 997);
  return smoothNoise(p.x + offset, p.y + p.z * .7f) + smoothNoise(p.z + p.x * .6f, p.y + offset) - 1;
}

float signedPower(float x, float exponent) {
  // The power is taken of the magnitude, since a negative number to a fractional power is not a
  // number.
  return std::abs(x) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(x), exponent), x);
}

}  // namespace

// `more` must be another mesh, as a vector cannot insert a range of itself.
void append(Mesh& mesh, const Mesh& more) { mesh.insert(mesh.end(), more.begin(), more.end()); }

Mesh moved(Mesh mesh, const Frame& frame) {
  for (Triangle& triangle : mesh) {
    for (Vec3& point : triangle.point) point = frame.point(point);
    for (Vec3& normal : triangle.normal) normal = frame.normal(normal);
  }
  return mesh;
}

Mesh quad(Vec3 corner, Vec3 across, Vec3 up, Vec2 uv) {
  // With `across` along x and `up` along z this points to -y.
  const Vec3 n = unit(cross(across, up));
  const Vec2 size{length(across), length(up)};
  Mesh mesh;
  addQuad(mesh, {corner, n, uv}, {corner + across, n, uv + Vec2{size.x, 0}}, {corner + across + up, n, uv + size},
          {corner + up, n, uv + Vec2{0, size.y}});
  return mesh;
}

Mesh sheet(int columns, int rows, const std::function<Vec3(float, float)>& at) {
  std::vector<Vertex> grid;
  const auto vertex = [&](int i, int j) -> Vertex& {
    // Clamping lets the loops below ask for neighbours beyond the edge and get the edge vertex
    // itself. Both counts must be at least 1.
    return grid[std::clamp(j, 0, rows) * (columns + 1) + std::clamp(i, 0, columns)];
  };
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) grid.push_back({at(1.f * i / columns, 1.f * j / rows), {}, {}});
  // Runs only after all points exist, because a normal needs the neighbours on both sides. The
  // ascending order matters too: each uv adds to those at the left and below.
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= columns; ++i) {
      Vertex& v = vertex(i, j);
      // A pole has no width of its own, so it borrows that of the next row.
      const int wide = std::clamp(j, std::min(1, rows - 1), std::max(rows - 1, 0));
      v.normal = unit(cross(vertex(i + 1, wide).point - vertex(i - 1, wide).point,
                            vertex(i, j + 1).point - vertex(i, j - 1).point));
      // Widths are measured along the middle row and heights along the middle column, so the
      // texture lines stay straight where the sheet narrows. In the first column and row the
      // neighbour is the vertex itself, which leaves 0.
      v.uv = {vertex(i - 1, j).uv.x + length(vertex(i, rows / 2).point - vertex(i - 1, rows / 2).point),
              vertex(i, j - 1).uv.y + length(vertex(columns / 2, j).point - vertex(columns / 2, j - 1).point)};
    }
  }
  Mesh mesh;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i)
      addQuad(mesh, vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1));
  return mesh;
}

Mesh box(Vec3 size, float taper) {
  const Bounds bounds{{-size.x / 2, -size.y / 2, 0}, {size.x / 2, size.y / 2, size.z}};
  constexpr int kFaces[6][4] = {{0, 1, 5, 4}, {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}, {4, 5, 7, 6}, {2, 3, 1, 0}};
  Mesh mesh;
  for (const auto& face : kFaces) {
    Vec3 p[4];
    // Bit 4 marks the corners that the taper pulls in: at taper .5, (20, 10, 100) moves to (10, 5,
    // 100). At taper 0 the top has no area and addQuad drops it.
    for (int i = 0; i < 4; ++i) p[i] = bounds.corner(face[i]) * (face[i] & 4 ? Vec3{taper, taper, 1} : grey(1));
    const Vec2 e{length(bounds.corner(face[1]) - bounds.corner(face[0])), length(p[3] - p[0])};
    addQuad(mesh, {p[0], {}, {}}, {p[1], {}, {e.x, 0}}, {p[2], {}, e}, {p[3], {}, {0, e.y}}, e);
  }
  return faceted(std::move(mesh));
}

Mesh roundedBox(Vec3 size, float radius) {
  const Vec3 half = size * .5f;
  // Stays just under half the smallest side, so the core below keeps some size on each axis.
  radius = std::min({radius, half.x * .98f, half.y * .98f, half.z * .98f});
  const Vec3 core = half - grey(radius);
  constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
  const std::pair<Vec3, Vec3> faces[] = {{kX, kZ}, {kY, kZ}, {-kX, kZ}, {-kY, kZ}, {kX, kY}, {kX, -kY}};
  Mesh mesh;
  for (const auto& face : faces) {
    const Vec3 across = face.first, up = face.second, out = cross(across, up);
    const auto stop = [&](Vec3 axis, int i) {
      // Six grid lines per axis, close together at the rounded edges. Half a side of 10 with
      // radius 2 gives -10, -8.84, -8, 8, 8.84 and 10.
      constexpr float kInset[] = {0, .58f, 1, 1, .58f, 0};
      return (std::abs(dot(half, axis)) - kInset[i] * radius) * (i < 3 ? -1.f : 1.f);
    };
    const auto vertex = [&](int i, int j) {
      const Vec3 p = out * std::abs(dot(half, out)) + across * stop(across, i) + up * stop(up, j);
      // `inner` is the nearest point of the core. Placing the vertex one radius from it rounds
      // edges and corners, and neighbouring faces meet because they start from the same `p` there.
      const Vec3 inner = lower(upper(p, -core), core), n = unit(p - inner);
      return Vertex{
          inner + n * radius + kZ * half.z, n, {stop(across, i) - stop(across, 0), stop(up, j) - stop(up, 0)}};
    };
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 5; ++i)
        addQuad(mesh, vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1), vertex(5, 5).uv);
  }
  return mesh;
}

Mesh cushion(Vec3 size, float roundness, float lumps, std::uint32_t seed) {
  const int rows = length(size) < 14 ? 5 : length(size) < 50 ? 10 : 16;
  return sheet(rows * 2, rows, [&](float u, float v) {
    // The quarter turn puts the seam at +y, behind a shape that faces -y.
    const float around = (u + .25f) * 2 * kPi, rise = (v - .5f) * kPi;
    const Vec3 ball{std::cos(around) * std::cos(rise), std::sin(around) * std::cos(rise), std::sin(rise)};
    // Roundness 1 gives power 2, a ball; .5 gives 4, which moves the diagonal point (.71, .71, 0)
    // out to (.84, .84, 0). The lower limit keeps the power at 13.3 or less.
    const float power = 2 / std::max(roundness, .15f);
    float norm = 0;
    for (int axis = 0; axis < 3; ++axis) norm += std::pow(std::abs(ball[axis]), power);
    const Vec3 p = ball / std::pow(norm, 1 / power);
    const float dent = lumps * (bump(p * 1.6f, seed) + .5f * bump(p * 3.7f, seed)) * .16f;
    // Dents scale with the smallest side, so a flat cushion is not dented by its width.
    return p * size * .5f + ball * (dent * std::min({size.x, size.y, size.z})) + Vec3{0, 0, size.z / 2};
  });
}

Mesh rock(Vec3 size, std::uint32_t seed) {
  return faceted(sheet(7, 4, [&](float u, float v) {
    // The term with `v` twists each ring against the one below, so the facets do not line up in
    // columns.
    const float around = u * 2 * kPi + v * 1.3f, rise = (v - .5f) * kPi;
    const Vec3 ball{std::cos(around) * std::cos(rise), std::sin(around) * std::cos(rise), std::sin(rise)};
    // The radius varies from .32 to .72 of the size about a centre at .36 of the height, so the
    // underside usually sinks below the origin: at height 50 and no bump it reaches -8.
    return ball * size * (.52f + .2f * bump(ball * 3, seed)) + Vec3{0, 0, size.z * .36f};
  }));
}

Mesh lathe(const std::vector<Vec2>& profile, int sides, float arc) {
  float widest = 0, along = 0;
  for (const Vec2 p : profile) widest = std::max(widest, p.x);
  Mesh mesh;
  for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
    const Vec2 a = profile[k], b = profile[k + 1], stretch = b - a;
    // Each stretch has vertices of its own, so a crease can carry two normals. For (10, 0), (10,
    // 20), (0, 20) the side keeps (1, 0) and the top (0, 1). The ends of the profile have no
    // neighbour and use their own stretch.
    const Vec2 na = blendedNormal(stretch, k > 0 ? a - profile[k - 1] : stretch);
    const Vec2 nb = blendedNormal(stretch, k + 2 < profile.size() ? profile[k + 2] - b : stretch);
    // A nearly level stretch is textured flat from above, as a texture wrapped round it would
    // pinch towards the axis.
    const bool level = std::abs(stretch.y) < .2f * std::abs(stretch.x);
    const auto vertex = [&](Vec2 p, Vec2 n, float v, int i) {
      // The arc is centred on -y, so a partial one opens at the back.
      const float angle = radians(arc) * (1.f * i / sides - .5f), s = std::sin(angle), c = -std::cos(angle);
      const Vec3 point{p.x * s, p.x * c, p.y};
      return Vertex{point, {n.x * s, n.x * c, n.y}, level ? Vec2{point.x, point.y} : Vec2{angle * widest, v}};
    };
    const float next = along + length(stretch);
    for (int i = 0; i < sides; ++i)
      addQuad(mesh, vertex(a, na, along, i), vertex(a, na, along, i + 1), vertex(b, nb, next, i + 1),
              vertex(b, nb, next, i));
    along = next;
  }
  return sides <= 8 ? faceted(std::move(mesh)) : mesh;
}

Mesh tube(const std::vector<Vec3>& points, float radius, float endRadius, int sides) {
  Mesh mesh;
  std::vector<Vertex> previous;
  Vec3 side = perpendicular(unit(points[1] - points[0]));
  float along = 0;
  const std::size_t last = points.size() - 1;
  for (std::size_t k = 0; k <= last; ++k) {
    const Vec3 before = points[k] - points[k > 0 ? k - 1 : 0], after = points[std::min(k + 1, last)] - points[k];
    const Vec3 heading = unit(unit(before) + unit(after));
    // The side vector is carried from ring to ring and only made square to the new heading, which
    // keeps the tube from twisting at bends.
    side = unit(side - heading * dot(side, heading));
    along += length(before);
    std::vector<Vertex> ring;
    for (int i = 0; i <= sides; ++i) {
      const float angle = 2 * kPi * (i + .5f) / sides;
      const Vec3 n = side * std::cos(angle) + cross(heading, side) * std::sin(angle);
      // The radius changes by point, not by length: 4 to 2 over three points gives 4, 3, 2 however
      // they are spaced.
      ring.push_back({points[k] + n * mix(radius, endRadius, 1.f * k / last), n, {angle * radius, along}});
    }
    const Vertex hub{points[k], heading, {}};
    const auto rim = [&](int i) { return Vertex{ring[i].point, heading, ring[i].uv}; };
    for (int i = 0; i < sides; ++i) {
      if (k > 0) addQuad(mesh, previous[i], previous[i + 1], ring[i + 1], ring[i]);
      // The hub stands in two corners, so addQuad keeps one triangle of each pair and the end
      // becomes a fan.
      if (k == 0 || k == last) addQuad(mesh, hub, rim(i), rim(i + 1), hub);
    }
    previous = std::move(ring);
  }
  return sides <= 4 ? faceted(std::move(mesh)) : mesh;
}

Mesh curtain(Vec2 size, float folds, float depth, float gather, std::uint32_t seed) {
  // Eight columns to a fold are enough to follow its wave.
  return sheet(std::max(8, static_cast<int>(folds * 8)), 12, [&](float u, float v) {
    const float fall = 1 - v, drift = bump({u * folds * .6f, fall * 1.2f, 0}, seed);
    const float wave = std::sin(u * folds * 2 * kPi + drift * 3.2f);
    // The cloth is drawn most at .66 of the way down and spreads again by a fifth towards the hem.
    // With `gather` .5 the left edge reaches the middle there.
    const float drawn = std::abs(gather) * (ramp(-.1f, .66f, fall) - .2f * ramp(.66f, 1, fall));
    return Vec3{mix(u - .5f, std::copysign(.5f, gather), drawn) * size.x, wave * depth * (.5f + .5f * fall),
                -fall * (size.y + wave * depth * .25f)};
  });
}

Mesh drape(Vec3 size, float drop, std::uint32_t seed, float figure) {
  const Vec3 half{size.x / 2, size.y / 2, 0};
  const auto spread = [&](float t, float extent) {
    // The inner .6 of the grid covers the top and the rest the overhang, densest near the edge.
    // With extent 100 and drop 40, `a` = .3, .6, .8 and 1 land at 50, 100, 112 and 140.
    const float s = t * 2 - 1, a = std::abs(s);
    return std::copysign(a < .6f ? a / .6f * extent : extent + signedPower((a - .6f) / .4f, 1.7f) * drop, s);
  };
  const std::optional<LyingFigure> lying =
      figure > 0 ? std::optional<LyingFigure>(std::in_place, Vec2{half.x, half.y}, figure, seed) : std::nullopt;
  const int columns = lying ? 160 : 50, rows = lying ? 90 : 50;
  return sheet(columns, rows, [&](float u, float v) {
    Vec3 flat{spread(u, half.x), spread(v, half.y), 0};
    const Vec3 edge = lower(upper(flat, -half), half);
    if (lying && drop > 0) {
      // Where the figure takes up cloth, the hem rides up.
      const Vec3 out = unit(flat - edge);
      // At most .6 of the drop is taken up, so some cloth still hangs over the edge.
      const float taken = std::min(lying->shortening({edge.x, edge.y}, {out.x, out.y}), drop * .6f);
      flat = edge + (flat - edge) * (1 - taken / drop);
    }
    // `over` is the length of cloth past the edge. The first 3 units curl outwards: at 10 the
    // cloth stands 2.1 out and has fallen 7.9, before folds.
    const float over = length(flat - edge), curl = std::min(over, 3.f);
    // Sampled at a fixed distance from the edge, so the value is the same all the way down and
    // folds hang straight.
    const float fold = bump((edge + unit(flat - edge) * 18) * .085f, seed) + .7f;
    float height = size.z + 1.2f + bump(flat * .04f, seed) * 1.1f - (over - curl * .7f);
    if (lying) height += lying->lift({edge.x, edge.y});
    return edge + unit(flat - edge) * (curl * .7f + fold * over * .15f) +
           Vec3{0, 0, std::max(height, .6f + fold * .3f)};
  });
}

Mesh band(const std::vector<Vec2>& loop, float front, float back) {
  Mesh mesh;
  const std::size_t count = loop.size();
  float along = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const Vec2 a = loop[k], b = loop[(k + 1) % count];
    // Indices wrap because the loop is closed. Normals point outwards for a counter-clockwise loop
    // in (x, z), and into the opening for a hole that runs the other way.
    const Vec2 na = blendedNormal(b - a, a - loop[(k + count - 1) % count]);
    const Vec2 nb = blendedNormal(b - a, loop[(k + 2) % count] - b);
    const auto vertex = [](Vec2 p, Vec2 n, float y, float v) { return Vertex{{p.x, y, p.y}, {n.x, 0, n.y}, {y, v}}; };
    const float next = along + length(b - a);
    addQuad(mesh, vertex(a, na, front, along), vertex(a, na, back, along), vertex(b, nb, back, next),
            vertex(b, nb, front, next));
    along = next;
  }
  return mesh;
}

}  // namespace sets::mesh

/*
 * Finds what each sample of the picture sees and draws ink where neighbouring samples see
 * different triangles. survey() casts the rays, and drawInk() hands pairs of sights to a Pen,
 * which judges from the two contacts how strong the edge is and stamps a round dab between them.
 * The rays come from sampleRay in both stages, so the contacts belong to the same swaying view as
 * the sights.
 */
#include "ink.h"

#include "textures.h"

namespace sets {
namespace {

constexpr float kPenRadius = .78f;  ///< In units of the view.

Sight look(const Tracer& tracer, const Ray& ray) {
  const Hit first = tracer.first(ray);
  // Without a clear material in front there is no glass to record, and the first hit is the
  // answer.
  if (!first || tracer.pieceOf(first.triangle).material.clear == 0) return {first.triangle, -1};
  return {tracer.solid(ray).triangle, first.triangle};
}

class Pen {
 public:
  // Keeps references to the tracer and the lens, which must outlive the pen.
  Pen(const Tracer& tracer, const Lens& lens, const Region& region) : tracer_(tracer), lens_(lens), ink_(region) {}

  /// Draws between the sample at (x, y) and its neighbour, if an edge runs there.
  void between(int x, int y, int dx, int dy, Sight a, Sight b) {
    if (a == b) return;
    const Ray here = sampleRay(lens_, x, y), there = sampleRay(lens_, x + dx, y + dy);
    // A solid edge seen through glass on both sides is drawn fainter. The outline of the glass
    // itself competes with it below, and the stronger of the two sets the pressure.
    float pressure = edge(here, a.solid, there, b.solid) * (a.glass >= 0 && b.glass >= 0 ? .6f : 1);
    pressure = std::max(pressure, edge(here, a.glass, there, b.glass) * .55f);
    if (pressure <= 0) return;
    // Samples for each unit of the view, two to the pixel. Dividing by it below ties the thick and
    // thin stretches of a line to the view and not to the picture's size.
    const float scale = 2 * lens_.density();
    const float hand = .55f + .9f * cloudNoise(x / scale / 22 + 3, y / scale / 22 + 9);
    dab({x + dx * .5f, y + dy * .5f}, kPenRadius * scale * pressure * hand);
  }

  Grid<std::uint8_t> finish() { return std::move(ink_); }

 private:
  float edge(const Ray& here, int a, const Ray& there, int b) const {
    if (a == b) return 0;
    // Nothing lies on one side, so this is an outer silhouette and takes the full weight of the
    // thing that is there.
    if (a < 0 || b < 0) return weight(a < 0 ? tracer_.contact(there, b) : tracer_.contact(here, a));
    const Contact p = tracer_.contact(here, a), q = tracer_.contact(there, b);
    const Contact& near = p.distance < q.distance ? p : q;
    const Vec3 step = q.point - p.point;
    // Measures the step along both surface planes, so that a flat face seen at a slant shows no
    // gap however far apart its points are. One and a half pixel widths are allowed for free.
    const float gap =
        std::max(std::abs(dot(step, p.plane)), std::abs(dot(step, q.plane))) - lens_.footprint(near.distance) * 1.5f;
    // Within one piece, faces that meet at less than about 37 degrees pass as one smooth surface.
    // Triangles with no extent.x are allowed about 53 degrees.
    if (p.piece == q.piece && gap < 1.2f && dot(p.normal, q.normal) > .8f) return 0;
    if (p.piece == q.piece && gap < 1.2f && p.triangle->extent.x == 0 && dot(p.normal, q.normal) > .6f) return 0;
    // Surfaces that touch make a crease, lighter within a piece than between two.
    if (gap < .3f) return (p.piece == q.piece ? .44f : .58f) * std::min(weight(p), weight(q));
    // The line grows heavier with the depth behind it: a gap of 8 gives .79 of the nearer thing's
    // weight, and 16 or more gives all of it.
    return mix(.58f, 1.f, ramp(0, 16, gap)) * weight(near);
  }

  /// Far and small things take a finer pen, or they would drown.
  float weight(const Contact& contact) const {
    // The piece's diagonal in units of the view, as it appears at this distance.
    const float units = length(contact.piece->bounds.size()) / (lens_.footprint(contact.distance) * lens_.density());
    // The distance factor is 1 at 400, and its limits are reached at about 237 and 1322.
    return contact.piece->material.ink * std::clamp(std::sqrt(400 / std::max(contact.distance, 1.f)), .55f, 1.3f) *
           mix(.55f, 1.f, ramp(5, 60, units));
  }

  void dab(Vec2 centre, float radius) {
    const float strength = saturate(.25f + radius * .55f) * 255;
    // The reach covers the half sample of soft rim and the part lost by rounding the centre down.
    const int x = floorInt(centre.x), y = floorInt(centre.y), reach = static_cast<int>(radius + 1.5f);
    Region{x, y, x + 1, y + 1}.grown(reach).within(ink_.region()).each([&](int i, int j) {
      const float cover = saturate(radius + .5f - length(Vec2{i - centre.x, j - centre.y}));
      // Taking the maximum keeps overlapping dabs from building up, and makes the order of drawing
      // irrelevant.
      ink_(i, j) = std::max(ink_(i, j), static_cast<std::uint8_t>(cover * strength));
    });
  }

  const Tracer& tracer_;
  const Lens& lens_;
  Grid<std::uint8_t> ink_;
};

}  // namespace

Grid<Sight> survey(const Tracer& tracer, const Lens& lens, const Region& region) {
  Grid<Sight> sights(region.scaled(2));
  // The first pass casts one ray for each pixel, at its top left sample. The second pass reads
  // only these and writes only the other three.
  region.each([&](int x, int y) { sights(2 * x, 2 * y) = look(tracer, sampleRay(lens, 2 * x, 2 * y)); });
  // A sample between others that agree needs no ray of its own.
  const auto corner = [&](int x, int y) {
    return sights(2 * std::min(x, region.right - 1), 2 * std::min(y, region.bottom - 1));
  };
  region.each([&](int x, int y) {
    const Sight own = corner(x, y);
    const bool even = own == corner(x + 1, y) && own == corner(x, y + 1) && own == corner(x + 1, y + 1);
    // i runs through the samples to the right, below and diagonally below.
    for (int i = 1; i < 4; ++i) {
      const int sx = 2 * x + i % 2, sy = 2 * y + i / 2;
      sights(sx, sy) = even ? own : look(tracer, sampleRay(lens, sx, sy));
    }
  });
  return sights;
}

Grid<std::uint8_t> drawInk(const Tracer& tracer, const Lens& lens, const Grid<Sight>& sights) {
  Pen pen(tracer, lens, sights.region());
  // Looking only right and down meets each neighbouring pair once. At the far border nearest()
  // returns the sample itself, which draws nothing.
  sights.region().each([&](int x, int y) {
    pen.between(x, y, 1, 0, sights(x, y), sights.nearest(x + 1, y));
    pen.between(x, y, 0, 1, sights(x, y), sights.nearest(x, y + 1));
  });
  return pen.finish();
}

}  // namespace sets

/*
 * Works out the light on what the samples see, at one probe for every four samples each way, and
 * spreads it to the rest. For each probe the constructor gathers direct light, light bounced once
 * off other surfaces and reflections, using one of 16 sets of directions; smooth() then blends
 * neighbouring probes to hide the differences between sets. at() interpolates for any sample. Both
 * blend by likeness(), which keeps light from leaking between surfaces that differ in plane or
 * direction.
 */
#include "lighting.h"

#include <array>

#include "textures.h"

namespace sets {
namespace {

constexpr int kBounceRays = 2;
// A probe's index must lie in 0 to 15: it picks kBounceRays of these spots.
constexpr int kSpots = 16 * kBounceRays;
constexpr float kLift = .12f;       ///< Rays leave this far above their surface.
constexpr float kCornerReach = 75;  ///< Anything nearer than this darkens a corner.
constexpr float kBounceShare = .5f;
constexpr float kFaintest = .004f;

/// Evenly spread points of the unit disc.
std::array<Vec2, kSpots> spiral() {
  std::array<Vec2, kSpots> spots;
  for (int i = 0; i < kSpots; ++i)
    spots[i] = Vec2{std::cos(i * 2.39996f), std::sin(i * 2.39996f)} * std::sqrt((i + .5f) / kSpots);
  return spots;
}
const std::array<Vec2, kSpots> kSpiral = spiral();

// Tilts a unit direction sideways; for small amounts `by` is roughly an angle in radians.
Vec3 nudged(Vec3 direction, Vec2 by) {
  const Vec3 side = perpendicular(direction);
  return unit(direction + side * by.x + cross(direction, side) * by.y);
}

/// A painter's cosine: faces that are turned to the light at all get a good share of it.
float facing(Vec3 normal, Vec3 towards) {
  const float cosine = dot(normal, towards);
  // The second term is complete at a cosine of .25, which already gives .535 instead of .25.
  return cosine <= 0 ? 0 : .62f * cosine + .38f * ramp(0, .25f, cosine);
}

/// The light that leaves a surface met by a secondary ray. One lamp, chosen by its strength there, stands for all.
Vec3 leaving(const Tracer& tracer, const Contact& contact, float choice) {
  Arrival chosen;
  Vec3 total;
  float sum = 0;
  for (const Light& light : tracer.lights()) {
    const Arrival a = arrival(light, contact.point, {});
    const Vec3 color = a.color * facing(contact.plane, a.towards);
    const float strength = luminance(color);
    if (strength < kFaintest) continue;
    sum += strength, total += color;
    // Keeps one lamp in a single pass, each with a chance in proportion to its strength. With
    // strengths 1 and 3 and a choice of .6, the first is taken at share 1, then the second
    // replaces it as .6 < .75. The choice is stretched back over 0 to 1 (here .8) so that it
    // serves for the next lamp.
    const float share = strength / sum;
    if (choice < share) chosen = a;
    choice = choice < share ? choice / share : (choice - share) / (1 - share + 1e-6f);
  }
  // One shadow ray decides for all the lamps: if the chosen one is hidden, no light leaves.
  if (sum == 0 || tracer.shadowed({contact.point + contact.plane * kLift, chosen.towards}, chosen.distance)) return {};
  const Vec3 paint = contact.piece->material.color;
  // Colours are squared before they multiply light, as in addReflection. The last factor holds the
  // luminance of the lamps' total to 1.6.
  return paint * paint * total * std::min(1.f, 1.6f / sum);
}

void addDirect(const Tracer& tracer, const Contact& contact, const Ray& view, int index, Lit& lit) {
  const float gloss = contact.piece->material.gloss;
  for (const Light& light : tracer.lights()) {
    // Stepping by kBounceRays spreads the 16 indices over the whole disc instead of its inner
    // half, so that neighbouring probes together sample the full width of a lamp.
    const Arrival a = arrival(light, contact.point, kSpiral[index * kBounceRays]);
    const Vec3 color = a.color * facing(contact.normal, a.towards);
    if (luminance(color) < kFaintest) continue;
    if (tracer.shadowed({contact.point + contact.plane * kLift + contact.normal * kLift, a.towards}, a.distance))
      continue;
    lit.direct += color;
    if (gloss > 0)
      lit.sheen += a.color * (gloss * .4f * ramp(.93f, .995f, dot(contact.normal, unit(a.towards - view.along))));
  }
}

void addIndirect(const Tracer& tracer, const Contact& contact, int index, Lit& lit) {
  const Vec3 n = contact.normal, side = perpendicular(n), other = cross(n, side);
  for (int k = 0; k < kBounceRays; ++k) {
    // The first ray takes a spot from the inner half of the disc, near the normal, and the second
    // one from the outer half.
    const int spot = k * 16 + index;
    const Vec2 s = kSpiral[spot];
    const Ray ray{contact.point + contact.plane * kLift,
                  side * s.x + other * s.y + n * std::sqrt(1 - s.x * s.x - s.y * s.y)};
    const Hit hit = tracer.bounce(ray);
    // A surface 18.75 away is a quarter of the reach, and its ray counts as half open.
    lit.open += std::sqrt(std::min(hit.distance / kCornerReach, 1.f)) / kBounceRays;
    if (hit)
      lit.indirect +=
          leaving(tracer, tracer.contact(ray, hit.triangle), fraction(spot * .755f)) * (kBounceShare / kBounceRays);
  }
}

void addReflection(const Tracer& tracer, const Contact& contact, const Ray& view, int index, Lit& lit) {
  const Material& material = contact.piece->material;
  const float cosine = -dot(view.along, contact.normal), swell = material.pattern == Pattern::Water ? .16f : .04f;
  const Vec2 ripple{cloudNoise(contact.uv.x / 50, contact.uv.y / 16) - .5f,
                    cloudNoise(contact.uv.x / 60 + 5, contact.uv.y / 20) - .5f};
  const Ray ray{contact.point + contact.plane * kLift,
                nudged(view.along + contact.normal * (2 * cosine),
                       ripple * swell + kSpiral[index * 2] * (.06f * (1 - material.mirror)))};
  const Air& air = tracer.scene().air;
  // The sky stands unless the ray meets something.
  Vec3 seen = skyColor(air, ray.along) * skyColor(air, ray.along);
  if (const Hit hit = tracer.bounce(ray)) {
    const Contact far = tracer.contact(ray, hit.triangle);
    const Material& m = far.piece->material;
    seen = leaving(tracer, far, (index + .5f) / 16) + m.color * m.color * (air.ambient + grey(m.glow));
  }
  // Reflections are strongest at a grazing view. With a mirror value of .2 the factor is .2
  // edge-on and falls to .08 when seen head-on.
  lit.sheen += seen * (material.mirror * mix(1.f, mix(.25f, 1.f, material.mirror), saturate(cosine * 1.5f)));
}

}  // namespace

Vec3 skyColor(const Air& air, Vec3 direction) {
  // Dividing by the height lays the clouds out on a flat ceiling; the added .12 keeps the division
  // finite at the horizon and below.
  const float lift = std::max(direction.z, 0.f) + .12f;
  const float clouds = ramp(.48f, .66f, cloudNoise(direction.x / lift * .9f, direction.y / lift * .9f));
  return mix(mix(air.horizon, air.zenith, ramp(-.05f, .5f, direction.z)), air.horizon * 1.12f, clouds * .45f);
}

// Gives the light reaching a point with shadows left out; callers trace those with the returned
// direction and distance. `spot` picks a place on the light's face, and an x of zero means its
// centre.
Arrival arrival(const Light& light, Vec3 point, Vec2 spot) {
  if (light.kind == Light::Lamp) {
    const Vec3 to = light.frame.origin - point;
    const float distance = std::max(length(to), 1e-3f), ratio = distance / light.reach;
    const Vec3 towards = to / distance;
    // Falls from 5 at the lamp to about .97 at its reach, without ever cutting off.
    float strength = 1.5f / (.3f + ratio * ratio * (1 + .25f * ratio));
    if (light.cone > 0) {
      // The length of the sum of the two unit directions is the chord of the angle off the axis.
      // The factor 1.05 makes up for a chord being shorter than its arc: 60 degrees gives about
      // 60.2.
      const float angle = std::sqrt(std::max(0.f, 2 + 2 * dot(towards, light.along))) * (180 / kPi) * 1.05f;
      // A cone of 50 is fully bright up to 36 degrees and dark from 54.
      strength *= ramp(light.cone * 1.08f, light.cone * .72f, angle);
    }
    if (strength == 0 || spot.x == 0) return {light.color * strength, towards, distance - light.radius};
    // The distance stops at the lamp's surface, so the shadow ray does not run into the lamp
    // itself.
    return {light.color * strength, nudged(towards, spot * (light.radius / distance)), distance - light.radius};
  }
  // For the sun and windows the radius is an angle in degrees, not a length.
  const Vec3 towards = spot.x == 0 ? -light.along : nudged(-light.along, spot * radians(light.radius));
  if (light.kind == Light::Sun) return {light.color, towards, kFar};
  const Frame& window = light.frame;
  // How far along the ray the window's plane lies; its y axis is the plane's normal.
  const float distance = dot(window.origin - point, window.y) / dot(towards, window.y);
  const Vec3 crossing = point + towards * distance - window.origin;
  // Dividing by the squared axis length cancels any stretch in the frame. The origin is the middle
  // of the window's lower edge.
  const float x = dot(crossing, window.x) / dot(window.x, window.x),
              z = dot(crossing, window.z) / dot(window.z, window.z);
  // Written as a negation so that a NaN distance is refused too.
  if (!(distance > 0) || std::abs(x) > light.window.x / 2 || z < 0 || z > light.window.y) return {};
  return {light.color * 2, towards, distance};
}

Lighting::Lighting(const Tracer& tracer, const Lens& lens, const Grid<Sight>& sights)
    : probes_(sights.region().scaled(1, 4)), light_(probes_.region()) {
  probes_.region().each([&](int x, int y) {
    // The middle of each four-by-four block. For regions with even edges, as survey() makes them,
    // it stays inside: a left edge of 2 gives probe 0 and sample 2.
    const int sx = 4 * x + 2, sy = 4 * y + 2, index = ditherIndex(x, y);
    // Such a probe keeps its initial state; a tolerance of zero is what marks it as unused for
    // likeness() and smooth().
    if (sights(sx, sy).solid < 0) return;
    const Ray view = sampleRay(lens, sx, sy);
    const Contact contact = tracer.contact(view, sights(sx, sy).solid);
    probes_(x, y) = {contact.point, contact.normal, .4f + lens.footprint(std::abs(contact.distance)) * 2.5f};
    Lit& lit = light_(x, y);
    addDirect(tracer, contact, view, index, lit);
    addIndirect(tracer, contact, index, lit);
    if (contact.piece->material.mirror > 0) addReflection(tracer, contact, view, index, lit);
  });
  // Two close passes blend everything, then two at double spacing widen the blend for indirect
  // light and openness alone, so direct light and sheen stay crisper.
  smooth(1, 0, false);
  smooth(0, 1, false);
  smooth(2, 0, true);
  smooth(0, 2, true);
}

float Lighting::likeness(const Probe& probe, Vec3 point, Vec3 normal) {
  if (probe.tolerance == 0) return 0;
  // Distance from the probe's plane in units of its tolerance: at 1 the weight halves, at 2 it is
  // a seventeenth.
  const float off = dot(point - probe.point, probe.normal) / probe.tolerance;
  const float aligned = saturate(dot(normal, probe.normal) * 2.5f - 1.5f);
  // Normals whose dot product is .6 or less score zero for alignment; the small constant still
  // leaves them a trace of weight.
  return (aligned * aligned + 1e-3f) / (1 + off * off * off * off);
}

void Lighting::smooth(int dx, int dy, bool indirectOnly) {
  // A copy, so that probes already smoothed in this pass do not feed into the next ones.
  const Grid<Lit> before = light_;
  probes_.region().each([&](int x, int y) {
    const Probe& own = probes_(x, y);
    if (own.tolerance == 0) return;
    Lit sum = before(x, y);
    float total = 1;
    for (const int step : {-2, -1, 1, 2}) {
      const int i = x + step * dx, j = y + step * dy;
      if (!probes_.region().contains(i, j)) continue;
      const float weight = likeness(probes_(i, j), own.point, own.normal) * (std::abs(step) == 2 ? .5f : 1);
      sum = sum + before(i, j) * weight, total += weight;
    }
    sum = sum * (1 / total);
    Lit& lit = light_(x, y);
    // The wide passes keep this probe's direct light and sheen, and take only four fifths of the
    // blended openness.
    lit = indirectOnly ? Lit{lit.direct, sum.indirect, lit.sheen, mix(lit.open, sum.open, .8f)} : sum;
  });
}

Lit Lighting::at(int x, int y, const Contact& contact) const {
  // Undoes the placing of the probes at 4 * x + 2: sample 6 falls exactly on probe 1.
  const float u = (x - 2) / 4.f, v = (y - 2) / 4.f;
  const int left = floorInt(u), top = floorInt(v);
  // The tiny equal start values avoid dividing by zero: where no probe matches, the result is
  // fully open and without light.
  Lit sum{.direct = {}, .indirect = {}, .sheen = {}, .open = 1e-12f};
  float total = 1e-12f;
  const auto gather = [&](int i, int j, float weight) {
    weight *= likeness(probes_.nearest(i, j), contact.point, contact.normal);
    sum = sum + light_.nearest(i, j) * weight, total += weight;
  };
  for (int i = 0; i < 4; ++i)
    gather(left + i % 2, top + i / 2, (i % 2 ? u - left : 1 - u + left) * (i / 2 ? v - top : 1 - v + top) + .01f);
  // A thin thing may have no probe of its own close by.
  if (total < .1f) Region{left - 1, top - 1, left + 3, top + 3}.each([&](int i, int j) { gather(i, j, .1f); });
  return sum * (1 / total);
}

}  // namespace sets

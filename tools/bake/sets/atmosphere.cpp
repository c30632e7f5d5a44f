/*
 * Gathers the light that air scatters towards the eye on a coarse grid, where one cell covers two
 * by two pixels of the picture. For a cell the constructor takes one ray, finds how far it runs
 * before a solid, and sums the halos and shafts of the lights up to that depth. Two blur passes
 * then smooth out the dithered sampling, and later lookups only read the finished grid.
 */
#include "atmosphere.h"

#include "lighting.h"
#include "textures.h"

namespace sets {
namespace {

constexpr float kDeepestAir = 2500;
constexpr float kClearAir = 300;  ///< Nearer shafts fade, or a camera standing in one would see only milk.
constexpr float kBeamDust = .0015f, kConeDust = .00011f;

struct Span {
  float from, to;
  /// Keeps the part where `start + rate * t` lies between `low` and `high`.
  void clip(float start, float rate, float low, float high) {
    // A ray parallel to the slab would divide by zero. With this tiny rate a start of 5 between
    // -10 and 10 keeps the whole span, while a start of 20 puts both crossings far behind and
    // leaves the span empty.
    if (std::abs(rate) < 1e-6f) rate = 1e-6f;
    const float a = (low - start) / rate, b = (high - start) / rate;
    from = std::max(from, std::min(a, b)), to = std::min(to, std::max(a, b));
  }
};

Vec3 beamShaft(const Tracer& tracer, const Light& light, const Ray& ray, float depth, float dither) {
  constexpr int kSteps = 2;
  constexpr float kLength = 900;
  // The light's direction serves as the y axis, so p.y is how far the light has come from the
  // window, and the test for shadow walks back just that far.
  const Frame toBeam = Frame{light.frame.x, light.along, light.frame.z, light.frame.origin}.inverse();
  const Ray local{toBeam.point(ray.from), toBeam.direction(ray.along)};
  Span span{0, depth};
  span.clip(local.from.x, local.along.x, -light.window.x / 2, light.window.x / 2);
  span.clip(local.from.y, local.along.y, 0, kLength);
  span.clip(local.from.z, local.along.z, 0, light.window.y);
  float sum = 0;
  for (int step = 0; step < kSteps && span.from < span.to; ++step) {
    const float t = mix(span.from, span.to, (step + dither) / kSteps);
    const Vec3 p = local.at(t);
    if (tracer.shadowed({ray.at(t), -light.along}, p.y)) continue;
    sum += (.25f + 1.5f * ramp(.3f, .75f, smoothNoise(p.x / 13 + p.z / 40, p.z / 45))) *
           ramp(kLength, -kLength / 3, p.y) * ramp(kClearAir / 2, kClearAir, t);
  }
  // The mean of the steps times the length crossed, capped at 150 so that looking along a shaft
  // does not flood the picture. An empty span gives zero here.
  return light.color * (sum / kSteps * std::clamp(span.to - span.from, 0.f, 150.f) * kBeamDust * light.shaft);
}

Vec3 coneShaft(const Light& light, const Ray& ray, float depth, float dither) {
  constexpr int kSteps = 4;
  // The steps gather round the ray's closest approach to the lamp: a ray that misses it by 50 is
  // sampled 100 to either side, unless the light's own reach is shorter.
  const float nearest = dot(light.frame.origin - ray.from, ray.along);
  const float miss = length(ray.at(nearest) - light.frame.origin),
              reach = std::min(miss * 1.6f + 20, light.reach * 1.5f);
  const Span span{std::max(0.f, nearest - reach), std::min(depth, nearest + reach)};
  Vec3 sum;
  for (int step = 0; step < kSteps && span.from < span.to; ++step)
    sum += arrival(light, ray.at(mix(span.from, span.to, (step + dither) / kSteps)), {}).color;
  return sum * (std::max(span.to - span.from, 0.f) / kSteps * kConeDust * light.shaft);
}

Vec3 halo(const Light& light, const Ray& ray, float depth) {
  const float nearest = dot(light.frame.origin - ray.from, ray.along);
  const float miss = length(ray.at(nearest) - light.frame.origin) / light.halo;
  const float falloff = (.55f / (1 + miss * miss * 30) + .03f) * ramp(2, 0, miss);
  // Dividing by the root makes a halo grow more slowly than its light: four times the light gives
  // twice the halo.
  const Vec3 hue = light.color / std::sqrt(luminance(light.color));
  // Lamps behind the eye have no halo. A surface in front of the lamp dims it gradually, so a halo
  // of 40 is gone once the surface is 65 nearer than the lamp.
  return nearest < 0 ? Vec3{} : hue * (falloff * ramp(-light.halo - 25, 0, depth - nearest));
}

}  // namespace

Atmosphere::Atmosphere(const Tracer& tracer, const Lens& lens, const Grid<Sight>& sights)
    : glow_(sights.region().scaled(1, 4)) {
  glow_.region().each([&](int x, int y) {
    const Ray ray = sampleRay(lens, 4 * x + 2, 4 * y + 2);
    const int solid = sights(4 * x + 2, 4 * y + 2).solid;
    const float depth = solid < 0 ? kDeepestAir : tracer.contact(ray, solid).distance;
    const float dither = (ditherIndex(x, y) + .5f) / 16;
    for (const Light& light : tracer.lights()) {
      if (light.halo > 0) glow_(x, y) += halo(light, ray, depth);
      if (light.shaft <= 0) continue;
      glow_(x, y) += light.kind == Light::Beam ? beamShaft(tracer, light, ray, depth, dither)
                                               : coneShaft(light, ray, depth, dither);
    }
  });
  // The weights .5, 1, 1, 1, .5 add up to the 4 that divides them. Each pass reads from a copy,
  // since cells already blurred would otherwise leak into their neighbours.
  for (const int across : {1, 0}) {
    const Grid<Vec3> before = glow_;
    glow_.region().each([&](int x, int y) {
      const auto at = [&](int step) { return before.nearest(x + step * across, y + step * (1 - across)); };
      glow_(x, y) = (at(-1) + at(0) + at(1) + (at(-2) + at(2)) * .5f) / 4;
    });
  }
}

Vec3 Atmosphere::at(int x, int y) const {
  // A cell's ray passes through its odd pixel, so pixel 5 reads cell 2 alone, while pixel 4 lies
  // between two rays and averages cells 1 and 2.
  const auto cell = [&](int dx, int dy) { return glow_.nearest((x - dx) / 2, (y - dy) / 2); };
  return (cell(0, 0) + cell(1, 0) + cell(0, 1) + cell(1, 1)) / 4;
}

}  // namespace sets

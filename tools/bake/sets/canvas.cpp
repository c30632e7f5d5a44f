/*
 * Paints a region of a camera's picture from two by two samples per pixel. The Canvas constructor
 * prepares sights, ink, lighting, air and decals, and pixel then combines them without changing
 * any of them. A sample is painted and shaded at the solid it sees and then tinted by glass; ink,
 * glowing air and the paper finish follow for the whole pixel. Colours are stored as paint, whose
 * square stands for light, so the code squares before adding light and takes the root before
 * mixing paint.
 */
#include "canvas.h"

#include "atmosphere.h"
#include "decals.h"
#include "surface.h"
#include "textures.h"

namespace sets {
namespace {

constexpr Vec3 kInk{.075f, .055f, .06f};
constexpr Vec3 kShadowTint{.84f, .98f, 1.26f}, kLightTint{1.07f, 1, .88f};
constexpr Vec3 kDarkest{.025f, .03f, .045f};

Vec3 squareRoot(Vec3 c) { return {std::sqrt(c.x), std::sqrt(c.y), std::sqrt(c.z)}; }

/// Rolls the highlights off, so that nothing burns out to flat white.
float shoulder(float x) { return x < .55f ? x : .55f + .45f * (x - .55f) / (x - .1f); }

class Canvas {
 public:
  Canvas(const Scene& scene, const Bvh& bvh, const Camera& camera, const Lens& lens, const Region& region,
         float exposure)
      : scene_(scene),
        lens_(lens),
        exposure_(exposure),
        tracer_(scene, bvh, camera),
        sights_(survey(tracer_, lens, region)),
        ink_(drawInk(tracer_, lens, sights_)),
        lighting_(tracer_, lens, sights_),
        atmosphere_(tracer_, lens, sights_),
        decals_(scene, camera, lens, region) {}

  Pixel pixel(int x, int y) const {
    // Samples 0 and 1 are the upper pair, 2 and 3 the lower. The sky counts as a piece of its own,
    // a null one.
    const auto pieceAt = [&](int i) {
      const int solid = sights_(2 * x + i % 2, 2 * y + i / 2).solid;
      return solid < 0 ? nullptr : &tracer_.pieceOf(solid);
    };
    Pixel pixel = sample(2 * x, 2 * y);
    // One sample is enough inside a piece. Where a diagonal joins two pieces, the opposite corner
    // is shaded too and averaged in, which smooths outlines at little cost.
    if (pieceAt(0) != pieceAt(3) || pieceAt(1) != pieceAt(2)) {
      const Pixel other = sample(2 * x + 1, 2 * y + 1);
      pixel.color = (pixel.color + other.color) / 2, pixel.content += other.content;
    }
    // Four bytes add up to at most 1020, so the ink runs from 0 to 1.
    const float ink =
        (ink_(2 * x, 2 * y) + ink_(2 * x + 1, 2 * y) + ink_(2 * x, 2 * y + 1) + ink_(2 * x + 1, 2 * y + 1)) / 1020.f;
    pixel.content += ink;
    const Vec3 paint = squareRoot(pixel.color);
    // The ink takes on some of the paint beneath it, capped at 1 so that bright light cannot wash
    // a line out.
    const Vec3 inked = mix(paint, kInk + lower(paint * paint, grey(1)) * Vec3{.26f, .19f, .16f}, ink * .94f);
    // The air is added after the ink, so shafts and halos lie over the lines. It follows only the
    // root of the exposure: four times the exposure doubles the glow.
    pixel.color = finish(inked * inked + atmosphere_.at(x, y) * std::sqrt(exposure_), x, y);
    return pixel;
  }

 private:
  /// The light that reaches the eye at one sample.
  Pixel sample(int x, int y) const {
    const Sight sight = sights_(x, y);
    const Ray ray = sampleRay(lens_, x, y);
    Pixel seen;
    if (sight.solid < 0) {
      const Vec3 sky = skyColor(scene_.air, ray.along);
      seen.color = sky * sky;
    } else {
      const Contact contact = tracer_.contact(ray, sight.solid);
      const Paint paint = paintAt(contact, ray);
      seen.color = shade(contact, paint, x, y);
      seen.content = contact.distance * .1f + luminance(paint.color);
    }
    // Comes after the solid, because glass tints the colour that is already there.
    if (sight.glass >= 0) glaze(tracer_.contact(ray, sight.glass), ray, seen);
    return seen;
  }

  /// The size of a pixel along the surface's u and v.
  Vec2 blurAt(const Contact& contact, const Ray& ray) const {
    const Triangle& t = *contact.triangle;
    const Vec3 a = t.point[1] - t.point[0], b = t.point[2] - t.point[0], n = cross(a, b);
    // Holds the slant away from zero, so at grazing angles the blur is stretched at most about 25
    // times.
    const float pixel = lens_.footprint(contact.distance), slope = std::min(dot(ray.along, contact.plane), -.04f);
    // The gradients of the triangle's two edge coordinates: ga grows by 1 along a and not at all
    // along b, and gb the other way round.
    const Vec3 ga = cross(b, n) / dot(n, n), gb = cross(n, a) / dot(n, n);
    const auto along = [&](float first, float second) {
      const Vec3 gradient = ga * first + gb * second;
      // Carries a step across the view onto the slanted surface: at a slope of -.5 it becomes
      // twice as long in the direction of the slant.
      return std::max(length(gradient - contact.plane * (dot(gradient, ray.along) / slope)) * pixel, .01f);
    };
    return {along(t.uv[1].x - t.uv[0].x, t.uv[2].x - t.uv[0].x), along(t.uv[1].y - t.uv[0].y, t.uv[2].y - t.uv[0].y)};
  }

  Paint paintAt(const Contact& contact, const Ray& ray) const {
    const Piece& piece = *contact.piece;
    const Vec2 blur = blurAt(contact, ray);
    Paint paint{patternColor(piece.material, contact.uv, blur, contact.triangle->extent, piece.seed),
                piece.material.glow};
    // Surfaces that glow by themselves get no weathering. Decals go on afterwards, so this wear
    // does not touch them.
    if (paint.glow == 0) paint.color = weathered(paint.color, contact, blur, scene_.room);
    decals_.apply(contact, paint);
    return paint;
  }

  /// Dabs that lie on the surface, and yet are about as big near by as far off.
  float brushAt(const Contact& contact) const {
    const Vec2 offset = textureOffset(contact.piece->seed);
    const float size = std::log2(std::max(lens_.footprint(contact.distance) * lens_.density() * 11, .1f));
    // Dabs change size in doublings, and two sizes are blended to hide the change. For a size of
    // 10 the logarithm is 3.32, so scales 1/8 and 1/16 mix; on reaching 4, 1/16 has taken over
    // fully and becomes the coarse one.
    const float coarse = std::exp2(-std::floor(size));
    const auto dabs = [&](float k) { return brushNoise(contact.uv.x * k + offset.x, contact.uv.y * k + offset.y); };
    return mix(dabs(coarse), dabs(coarse / 2), ramp(.2f, .8f, fraction(size))) - .5f;
  }

  Vec3 shade(const Contact& contact, const Paint& paint, int x, int y) const {
    const Lit lit = lighting_.at(x, y, contact);
    const Material& material = contact.piece->material;
    const float brush = brushAt(contact) * (1 - paint.crisp * .85f);
    // The small addend keeps the logarithm and the division by the level finite in total darkness.
    const Vec3 light = illumination(lit, contact.normal, scene_.air) * exposure_ + grey(1e-4f);

    // The light is laid on in steps, whose borders follow the brush.
    const float level = luminance(light), stops = std::log2(level), steps = stops * 1.35f + brush * .36f;
    // Each stop of light holds 1.35 steps, flat in the middle and soft at the border. About half
    // of the smooth value is kept, so the steps show without turning into a poster.
    const float banded = mix(stops, (std::floor(steps) + ramp(.36f, .64f, fraction(steps))) / 1.35f, .52f);
    // Bright stops are compressed: one stop above the middle gives a factor of about 1.63 instead
    // of 2. Crisp paint follows the brightness only within .9 to 1.2, so that it stays legible in
    // shade.
    const float strength = mix(std::exp2(banded > 0 ? banded / (1 + banded * .42f) : banded * .94f),
                               std::clamp(level, .9f, 1.2f), paint.crisp * .7f);
    // Dividing by the level leaves the light's colour without its strength, which is applied
    // separately. Shadows lean to blue and lit parts to yellow.
    const Vec3 hue = mix(grey(1), light / level, .8f) * mix(kShadowTint, kLightTint, ramp(-2.4f, .4f, banded));

    // Dirt gathers where little of the surroundings is open, in proportion to the material's wear.
    const float grime = ramp(.9f, .45f, lit.open + brush * .25f) * material.wear * (1 - paint.crisp);
    Vec3 color = paint.color * (grey(1) + Vec3{.1f, .075f, .035f} * brush) * mix(grey(1), Vec3{.62f, .58f, .5f}, grime);
    color = color * (1 - .26f * hatching(x, y, banded + brush * .6f) * (1 - paint.crisp));
    Vec3 out =
        color * color * hue * strength * (1 - material.mirror * .45f) + lit.sheen * (exposure_ * (.8f + brush * .7f));
    // A glow of 1 or more replaces the shading altogether, and a smaller one blends with it.
    out = mix(out, paint.color * paint.color * std::max(paint.glow, 1.f), saturate(paint.glow));
    const Air& air = scene_.air;
    // Haze begins at 250 and never covers completely: one haze depth further on it makes up half
    // of the colour.
    const float haze = std::max(contact.distance - 250, 0.f) / air.hazeDepth;
    return mix(out, air.haze * air.haze, haze / (1 + haze));
  }

  /// Short pen strokes in deep shadow, crossed in the deepest.
  float hatching(int x, int y, float stops) const {
    if (stops > -1.6f) return 0;
    // Samples are converted to units of the view, so strokes keep their size in the picture at any
    // density.
    const float u = x / (2 * lens_.density()), v = y / (2 * lens_.density());
    const auto strokes = [&](float across, float along, float from) {
      const float row = across / 2.9f + cloudNoise(u / 40, v / 40) * 1.6f;
      const float pressure =
          ramp(from, from - 1.1f, stops) * ramp(.25f, .6f, smoothNoise(along / 15, floorInt(row) * 7.f));
      return ramp(.3f, .08f, std::abs(fraction(row) - .5f)) * pressure;
    };
    // The first set starts at -1.6 stops and is full at -2.7; the second crosses it from -2.8
    // down.
    return std::max(strokes(u * .8f + v * .6f, u * .6f - v * .8f, -1.6f),
                    strokes(u * .7f - v * .7f, u * .7f + v * .7f, -2.8f));
  }

  void glaze(const Contact& glass, const Ray& ray, Pixel& seen) const {
    const Material& material = glass.piece->material;
    Paint paint{material.color};
    const float rim = 1 - std::abs(dot(glass.normal, ray.along));
    const float streak = ramp(.6f, .64f, smoothNoise((glass.uv.x - glass.uv.y * .6f) / 11, glass.piece->seed % 64));
    const float glint = ramp(.95f, .98f, dot(glass.normal, unit(Vec3{-.3f, -.2f, .6f} - ray.along)));
    const Vec3 tint = paint.color * paint.color;
    // Glass gains body towards its rim: with a clearness of .9 it covers 10% seen straight on and
    // 50% edge-on.
    const float body = saturate(1 - material.clear + rim * rim * .4f);
    seen.color = mix(seen.color * mix(grey(1), paint.color, .7f), tint * std::max(.5f, material.glow), body) +
                 (tint + grey(.4f)) * (streak * .05f + (glass.triangle->extent.x > 0 ? 0 : glint * .3f));
    // What is printed on glass is opaque; two coats of different colour tell how much of it there is.
    Paint onBlack{grey(0)}, onWhite{grey(1)};
    decals_.apply(glass, onBlack), decals_.apply(glass, onWhite);
    // The difference is the share that shows through. A print covering 75% with red .8 gives .6 on
    // black and .85 on white, so .25 of the view behind remains.
    seen.color = seen.color * (onWhite.color.x - onBlack.color.x) + onBlack.color * onBlack.color * .7f;
    seen.content += glass.distance * .1f + onBlack.color.x;
  }

  /// From light to paint on paper.
  Vec3 finish(Vec3 light, int x, int y) const {
    const float u = x / lens_.density(), v = y / lens_.density();
    const float corner = length(Vec2{u / kViewWidth - .5f, (v / kViewHeight - .5f) * .86f});
    // Light above .8 spills into all three channels, so strong colours pale towards white as they
    // brighten.
    const float spill = std::max(luminance(light) - .8f, 0.f) * .3f;
    Vec3 color = squareRoot({shoulder(light.x + spill), shoulder(light.y + spill), shoulder(light.z + spill)});
    // Blends in some of an S-curve that darkens the darks and lifts the lights but leaves 0, .5
    // and 1 where they are.
    color = mix(color, color * color * (grey(3) - color * 2), .22f);
    color = color * mix(grey(1), Vec3{.56f, .58f, .66f}, ramp(.32f, .76f, corner));
    const float tooth = (cloudNoise(u / 3.1f, v / 2.6f) - .5f) * .06f + (scatter(x, y) - .5f) * .025f;
    // Black lands on the darkest paper tone and not on zero, while white stays 1 before the grain
    // is applied.
    return lower(kDarkest + color * (grey(1) - kDarkest) * (1 + tooth), grey(1));
  }

  const Scene& scene_;
  const Lens& lens_;
  float exposure_;
  // Members are initialised in the order declared here, and the ones below are built from the
  // tracer and the sights, so this order must stay.
  Tracer tracer_;
  Grid<Sight> sights_;
  Grid<std::uint8_t> ink_;
  Lighting lighting_;
  Atmosphere atmosphere_;
  Decals decals_;
};

}  // namespace

Vec3 illumination(const Lit& lit, Vec3 normal, const Air& air) {
  // Even in shade, the top and the sides of a box differ.
  const float form = .86f + dot(normal, {.13f, -.07f, .24f});
  // Openness dims ambient light more than direct light: at .5, direct light keeps 78% and the
  // ambient term about a third.
  return lit.direct * (.55f + .45f * lit.open) + lit.indirect +
         air.ambient * (form * (.1f + .9f * lit.open * lit.open));
}

Picture paintRegion(const Scene& scene, const Bvh& bvh, const Camera& camera, const Lens& lens, const Region& region,
                    float exposure) {
  // The canvas refers to the scene and the lens without copying them, which is sound because it
  // does not outlive this call.
  const Canvas canvas(scene, bvh, camera, lens, region, exposure);
  Picture picture(region);
  region.each([&](int x, int y) { picture(x, y) = canvas.pixel(x, y); });
  return picture;
}

}  // namespace sets

/*
 * Paints a scene as a backdrop and as separate cut-outs to lay over it. The exposure is metered
 * once at construction and shared by both, so their tones agree. A cut-out comes from painting one
 * region with and without the tagged things: pixels where the thing itself shows are copied, and
 * the others get a thin veil that reproduces its change to the light.
 */
#include "painter.h"

#include "canvas.h"
#include "lighting.h"

namespace sets {
namespace {

constexpr float kShadowReach = 45;  ///< How far round a loose thing its shadow is kept, in centimetres.
constexpr int kFilterMargin = 16;

/// The least opaque pixel that turns `under` into `wanted`.
Pixel veil(Vec3 under, Vec3 wanted) {
  // Each channel needs enough alpha for the veil's colour to stay within 0 to 1, and the largest
  // need wins. Darkening .8 to .6 takes .2 / .8 = .25 of black; lightening .8 to .9 takes .1 / .2
  // = .5 of white.
  float alpha = 0;
  for (int c = 0; c < 3; ++c) {
    const float change = wanted[c] - under[c];
    alpha = std::max(alpha, change < 0 ? -change / std::max(under[c], .02f) : change / std::max(1 - under[c], .02f));
  }
  // Tiny differences are dropped, which also avoids dividing by zero, and the ramp below lets the
  // rest fade in without a visible step.
  if (alpha < .015f) return {{}, 0};
  return {under + (wanted - under) / alpha, saturate(alpha) * ramp(.015f, .05f, alpha)};
}

Picture cropped(const Picture& picture) {
  Region used;
  picture.region().each([&](int x, int y) {
    if (picture(x, y).alpha > .02f) used.add(x, y);
  });
  Picture crop(used);
  used.each([&](int x, int y) { crop(x, y) = picture(x, y); });
  return crop;
}

}  // namespace

Camera showing(const Scene& scene, Camera camera, const Tags& tags) {
  for (std::size_t i = 0; i < scene.tags.size(); ++i) {
    if (!tags.contains(scene.tags[i].name)) continue;
    // Parents are shown as well, since a tag inside a hidden one would stay hidden.
    for (int tag = static_cast<int>(i); tag != kUntagged; tag = scene.tags[tag].parent) {
      camera.with.insert(scene.tags[tag].name);
      camera.without.erase(scene.tags[tag].name);
    }
  }
  return camera;
}

std::vector<std::uint32_t> packed(const Picture& picture) {
  std::vector<std::uint32_t> argb;
  picture.region().each([&](int x, int y) {
    const Pixel& p = picture(x, y);
    // Colours are multiplied by alpha, so half-opaque white packs as 128 in all four bytes. Alpha
    // must not exceed 1, or a byte would spill into the next.
    const auto byte = [&](float value) { return static_cast<std::uint32_t>(saturate(value) * p.alpha * 255 + .5f); };
    argb.push_back(byte(1) << 24 | byte(p.color.x) << 16 | byte(p.color.y) << 8 | byte(p.color.z));
  });
  return argb;
}

// meter() reads the scene, the tree and the camera, so these members must be initialised before
// `exposure_`.
Painter::Painter(const Scene& scene, const Bvh& bvh, const Camera& camera, int width)
    : scene_(scene), bvh_(bvh), camera_(camera), lens_(camera, width), exposure_(meter()) {}

/// Takes a small picture and finds the exposure that gives it a readable middle tone, chiefly by the light that
/// falls, so that a dark wall stays darker than a white one.
float Painter::meter() const {
  constexpr float kMiddleLight = .8f, kMiddlePaint = .26f;
  const Lens lens(camera_, 120);
  const Tracer tracer(scene_, bvh_, camera_);
  const Grid<Sight> sights = survey(tracer, lens, lens.picture());
  const Lighting lighting(tracer, lens, sights);
  float light = 0, paint = 0, total = 0;
  lens.picture().each([&](int x, int y) {
    const int solid = sights(2 * x, 2 * y).solid;
    if (solid < 0 || tracer.pieceOf(solid).material.glow > 0) return;
    const Contact contact = tracer.contact(sampleRay(lens, 2 * x, 2 * y), solid);
    // The middle of the picture counts 1.3, a point at the left edge level with it .6.
    const float weight = 1.3f - length(Vec2{x / 60.f - 1, y / 40.f - 1}) * .7f;
    // Averaging square roots keeps a few very bright spots from ruling the result; the mean is
    // squared again in the exposure.
    light +=
        weight * std::sqrt(luminance(illumination(lighting.at(2 * x, 2 * y, contact), contact.normal, scene_.air)));
    paint += weight * luminance(contact.piece->material.color);
    total += weight;
  });
  // Also covers a view where no pixel counted, when `total` is 0.
  if (light <= 0) return 1;
  light /= total, paint /= total;
  // A mean paint of .49 leaves the light's exposure alone; .2 raises it about 2.5 times.
  const float exposure = kMiddleLight / (light * light) * std::pow(kMiddlePaint / (paint * paint + .02f), .62f);
  return std::min(exposure, 12.f) * scene_.air.exposure * camera_.exposure;
}

Picture Painter::backdrop() const { return paintRegion(scene_, bvh_, camera_, lens_, lens_.picture(), exposure_); }

Picture Painter::cutOut(const Tags& tags) const {
  const Camera with = showing(scene_, camera_, tags);
  Camera without = with;
  // Both cameras are otherwise alike, so any difference between the pictures comes from the tagged
  // things.
  without.without.insert(tags.begin(), tags.end());

  Bounds bounds;
  for (const Piece& piece : scene_.pieces)
    if (scene_.within(piece.tag, tags) && scene_.present(piece.tag, with)) bounds.add(piece.bounds);
  // The margin grows with the thing: a diagonal of 50 gives 26, and from 97.5 on it stays at 45.
  const Vec3 margin = grey(std::min(kShadowReach, 6 + length(bounds.size()) * .4f));
  const bool shines = std::ranges::any_of(scene_.lights, [&](const Light& l) { return scene_.within(l.tag, tags); });
  // A light can change any pixel, so nothing less than the whole picture will do.
  const Region kept = shines ? lens_.picture() : lens_.cover({}, {bounds.low - margin, bounds.high + margin});
  if (kept.empty() || (bounds.empty() && !shines)) return {};
  // Halving and doubling brings the region onto even pixels, in step with lighting worked out for
  // every second one.
  const Region region = kept.grown(kFilterMargin).within(lens_.picture()).scaled(1, 2).scaled(2);

  const Picture before = paintRegion(scene_, bvh_, without, lens_, region, exposure_);
  const Picture after = paintRegion(scene_, bvh_, with, lens_, region, exposure_);
  Picture cut(kept);
  bool seen = shines;
  const Region whole = lens_.picture();
  // A tenth of the shorter side: a region of 300 by 200 fades over 20 pixels.
  const float fade = std::max(2.f, std::min(kept.width(), kept.height()) * .1f);
  kept.each([&](int x, int y) {
    if (after(x, y).content != before(x, y).content) {
      cut(x, y) = after(x, y), seen = true;
      return;
    }
    // An edge shared with the whole picture counts as far away, so a shadow running out of view is
    // not faded there.
    const auto inset = [](int distance, bool open) { return open ? kFar : static_cast<float>(distance); };
    const float border =
        std::min({inset(x - kept.left, kept.left == 0), inset(kept.right - x, kept.right == whole.right),
                  inset(y - kept.top, kept.top == 0), inset(kept.bottom - y, kept.bottom == whole.bottom)});
    cut(x, y) = veil(before(x, y).color, after(x, y).color);
    cut(x, y).alpha *= ramp(0, fade, border);
  });
  // A thing hidden entirely behind others yields an empty picture, even if its shadow shows; a
  // light counts as seen from the start.
  return seen ? cropped(cut) : Picture{};
}

}  // namespace sets

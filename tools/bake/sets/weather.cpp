/*
 * Ages a painted colour in layers: peeling, rust, damp, moss, dirt, and last the light line along
 * the edges. Each layer is mixed over the result of those before it, so their order shows. Most
 * compare cloud noise with a threshold that falls as the material's amount rises.
 */
#include "surface.h"
#include "textures.h"

namespace sets {
namespace {

constexpr Vec3 kDirt{.62f, .57f, .48f}, kDamp{.6f, .63f, .55f}, kMoss{.27f, .36f, .19f};
constexpr Vec3 kFreshRust{.64f, .36f, .18f}, kOldRust{.33f, .2f, .15f};
constexpr Material kBareBricks{.pattern = Pattern::Bricks, .color = {.58f, .37f, .28f}, .size = {26, 9}};

/// A wash of watercolour where `value` passes `edge`: even inside, and darker where it dried at the rim.
float wash(float value, float edge) {
  // With an edge of .6 nothing shows at .6, the wash is at almost full strength at .615, and it
  // settles at .62 of that from .67 on.
  return ramp(edge, edge + .015f, value) * (.62f + .38f * ramp(edge + .07f, edge + .01f, value));
}

}  // namespace

Vec3 weathered(Vec3 color, const Contact& contact, Vec2 blur, const Bounds& room) {
  const Material& m = contact.piece->material;
  const Vec2 uv = contact.uv, offset = textureOffset(contact.piece->seed * 31), extent = contact.triangle->extent;
  // Each use passes its own `shift`, or its patches would fall on those of another layer. An `up`
  // larger than `across` draws the noise out into vertical streaks.
  const auto cloud = [&](float across, float up, float shift) {
    return cloudNoise(uv.x / across + offset.x + shift, uv.y / up + offset.y + shift * 2.3f);
  };
  const bool upright = std::abs(contact.normal.z) < .7f;
  const float height = contact.point.z - (room.empty() ? 0 : room.low.z);
  const float low = upright ? ramp(90, 0, height) : 0;
  const float high = upright && !room.empty() ? ramp(190, 0, room.high.z - contact.point.z) : 0;
  // Without an extent the edge counts as far away, which turns off both the rust at the edges and
  // the light line.
  const float edge = extent.x > 0 ? std::min({uv.x, uv.y, extent.x - uv.x, extent.y - uv.y}) : kFar;
  const float pixel = std::min(blur.x, blur.y);

  if (m.peel > 0) {
    // At a peel of .5 paint is lost where the noise passes .71, at 1 already from .56; near the
    // floor a little sooner.
    const float depth = cloud(150, 120, 1) + low * .06f - mix(.86f, .56f, m.peel), rim = .0035f + pixel * .003f;
    if (depth > -.02f) {
      const Vec3 under = depth > .045f
                             ? patternColor(kBareBricks, uv, blur, {}, 1) * mix(.68f, 1.f, ramp(.045f, .075f, depth))
                             : mix(color, Vec3{.68f, .65f, .58f}, .75f);
      color = mix(color, under, ramp(0, rim, depth));
      // Dark lines at depth 0 and .045 mark where the paint ends and where the layer under it
      // gives way to brick.
      color = color * (1 - .4f * ramp(rim, 0, std::abs(depth)) - .55f * ramp(rim * 1.3f, 0, std::abs(depth - .045f)));
    }
  }
  if (m.rust > 0) {
    const float depth =
        cloud(26, upright ? 40 : 26, 2) + ramp(7, 0, edge) * .12f + low * .05f - mix(.84f, .42f, m.rust);
    const float run = ramp(.5f, .8f, cloud(6, upright ? 90 : 12, 3)) * m.rust;
    color = mix(color, kFreshRust * .85f, std::max(run * .5f, ramp(-.1f, 0, depth) * .25f));
    color = mix(color, mix(kFreshRust, kOldRust, ramp(0, .14f, depth)), ramp(0, .02f, depth) * .85f);
  }
  if (m.damp > 0) {
    const float streaks = upright ? cloud(16, 260, 4) * .6f + cloud(70, 200, 5) * .4f + high * .2f : 0;
    const float tide = cloud(110, upright ? 70 : 110, 6) + low * .3f;
    color = color * mix(grey(1), kDamp, m.damp * std::max(ramp(.52f, .8f, streaks), wash(tide, .62f) * .8f));
  }
  if (m.moss > 0) {
    const float growth = cloud(45, 55, 7) * .75f + cloud(7, 9, 8) * .25f + low * .2f - mix(.85f, .48f, m.moss);
    color = mix(color, kMoss * (.7f + .8f * cloud(5, 5, 9)), ramp(-.05f, .06f, growth) * .7f);
  }
  const float dirt = wash(cloud(75, 85, 10), .6f) * .35f + ramp(.4f, .8f, cloud(170, 170, 11)) * .4f + low * .3f;
  const float flecks = ramp(.84f, .88f, cloud(7, 5, 12)) * ramp(.45f, .6f, cloud(60, 60, 13));
  color = color * mix(grey(1), kDirt, saturate(m.wear * (dirt + flecks * 1.6f)));

  // A painter's light line along every edge, which wear widens into chips.
  const float chip = pixel * 2.6f + m.wear * 3.5f * ramp(.5f, .8f, cloud(7, 7, 14));
  // Faces less than about 7 pixels across get no line, as it would cover most of them.
  if (edge < chip + pixel && std::min(extent.x, extent.y) > pixel * 7)
    color = mix(color, color * 1.2f + grey(.1f), saturate((chip - edge) / pixel) * .7f);
  return color;
}

}  // namespace sets

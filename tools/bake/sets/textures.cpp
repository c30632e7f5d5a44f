/*
 * Provides three noises that depend on position alone. smoothNoise() is computed at each call,
 * while cloudNoise() and brushNoise() read square tiles that are baked once, at their first call,
 * and then blended between texels. Both tiles are made to wrap, so they repeat without a seam.
 */
#include "textures.h"

#include <vector>

#include "geometry.h"

namespace sets {
namespace {

// The size must stay a power of two: kWrap is used as a bit mask, which also folds negative
// positions, as -3 to 509.
constexpr int kSize = 512, kWrap = kSize - 1;
constexpr float kCloudCell = 32, kBrushCell = 16;

using Tile = std::vector<std::uint8_t>;

float latticeNoise(float x, float y, int wrap, std::uint32_t seed) {
  const int i = floorInt(x), j = floorInt(y);
  const float u = ramp(0, 1, x - i), v = ramp(0, 1, y - j);
  const auto at = [&](int a, int b) { return scatter(a & wrap, b & wrap, seed); };
  return mix(mix(at(i, j), at(i + 1, j), u), mix(at(i, j + 1), at(i + 1, j + 1), u), v);
}

Tile makeClouds() {
  Tile tile(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float sum = .5f, weight = .62f;
      // Five layers, with cells from 32 down to 2 texels, each centred on zero so that the mean
      // stays at a half. At 32 the mask is 15: the lattice repeats after 16 cells, just where the
      // tile ends.
      for (int cell = static_cast<int>(kCloudCell); cell >= 2; cell /= 2, weight *= .56f)
        sum += weight *
               (latticeNoise(1.f * x / cell + .37f * cell, 1.f * y / cell + .61f * cell, kSize / cell - 1, cell) - .5f);
      tile[y * kSize + x] = static_cast<std::uint8_t>(saturate(sum) * 255);
    }
  }
  return tile;
}

Tile makeDabs() {
  constexpr int kDabs = 2600;
  Tile tile(kSize * kSize, 128);
  Digest dice;
  for (int dab = 0; dab < kDabs; ++dab) {
    const int cx = floorInt(dice.chance() * kSize), cy = floorInt(dice.chance() * kSize);
    // Dabs shrink from 1.5 to .6 as they are laid, so that small ones end up on top of large ones.
    const float size = mix(1.5f, .6f, 1.f * dab / kDabs), reach = size * mix(12.f, 24.f, dice.chance());
    const float width = size * mix(3.5f, 7.f, dice.chance()), value = dice.chance();
    const float angle = 1.05f + (dice.chance() - .5f) * (dab % 4 == 0 ? 3.f : .8f);
    const float c = std::cos(angle), s = std::sin(angle);
    const int span = static_cast<int>(reach + width);
    for (int y = -span; y <= span; ++y) {
      for (int x = -span; x <= span; ++x) {
        // The squared term bends the stroke into a shallow curve.
        const float along = (x * c + y * s) / reach, across = y * c - x * s + along * along * 2;
        if (std::abs(across) > width) continue;
        const float bristle = scatter(floorInt(across * .7f), dab);
        const float cover =
            ramp(width, width - 1.5f, std::abs(across)) * ramp(1, .6f, std::abs(along) + bristle * .25f);
        auto& texel = tile[((cy + y) & kWrap) * kSize + ((cx + x) & kWrap)];
        texel =
            static_cast<std::uint8_t>(mix(1.f * texel, saturate(value + (bristle - .5f) * .16f) * 255, cover * .85f));
      }
    }
  }
  return tile;
}

float sample(const Tile& tile, float x, float y) {
  const int i = floorInt(x), j = floorInt(y);
  const float u = x - i, v = y - j;
  const auto at = [&](int a, int b) { return static_cast<float>(tile[(b & kWrap) * kSize + (a & kWrap)]); };
  return mix(mix(at(i, j), at(i + 1, j), u), mix(at(i, j + 1), at(i + 1, j + 1), u), v) / 255;
}

}  // namespace

float smoothNoise(float x, float y) { return latticeNoise(x, y, ~0, 0); }

float cloudNoise(float x, float y) {
  static const Tile clouds = makeClouds();
  // One unit is 32 texels, so the clouds repeat every 16 units; the brush, at 16 texels, repeats
  // every 32.
  return sample(clouds, x * kCloudCell, y * kCloudCell);
}

float brushNoise(float x, float y) {
  static const Tile dabs = makeDabs();
  return sample(dabs, x * kBrushCell, y * kBrushCell);
}

}  // namespace sets

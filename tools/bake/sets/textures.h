#pragma once

/// Endless fixed textures, all in 0..1 about a mean of a half. One unit is about one feature.
namespace sets {

float smoothNoise(float x, float y);
/// Noise with detail at every smaller scale.
float cloudNoise(float x, float y);
/// Overlapping dabs of a flat brush, each of one value.
float brushNoise(float x, float y);

}  // namespace sets

#pragma once

#include "tracer.h"

namespace sets {

/// The paint of a material's pattern. `blur` is the size of a pixel along u and v.
Vec3 patternColor(const Material& material, Vec2 uv, Vec2 blur, Vec2 extent, std::uint32_t seed);

/// Lays the years on a painted colour: peeling, rust, damp, moss, dirt and chipped edges.
Vec3 weathered(Vec3 color, const Contact& contact, Vec2 blur, const Bounds& room);

/// Where in the endless textures a piece's own part lies.
inline Vec2 textureOffset(std::uint32_t seed) { return {(seed & 1023) / 64.f, (seed >> 10 & 1023) / 64.f}; }

}  // namespace sets

#pragma once

#include "lighting.h"
#include "painter.h"

namespace sets {

/// All the light that falls on a surface, the room's ambient light included.
Vec3 illumination(const Lit& lit, Vec3 normal, const Air& air);

/// Paints one region of a picture. Away from its edges, a region comes out exactly as it does in the whole.
Picture paintRegion(const Scene& scene, const Bvh& bvh, const Camera& camera, const Lens& lens, const Region& region,
                    float exposure);

}  // namespace sets

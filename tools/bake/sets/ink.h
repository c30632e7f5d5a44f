#pragma once

#include "lens.h"
#include "tracer.h"

namespace sets {

/// What is seen at one of the four samples of a pixel: a solid triangle and the glass before it, or -1.
struct Sight {
  int solid = -1, glass = -1;
  bool operator==(const Sight&) const = default;
};

/// Looks through every pixel of the region. The result has two samples to the pixel each way.
Grid<Sight> survey(const Tracer& tracer, const Lens& lens, const Region& region);

inline Ray sampleRay(const Lens& lens, int x, int y) { return lens.ray((x + .5f) / 2, (y + .5f) / 2); }

/// How much ink lies on each sample: heavy round silhouettes, light along creases.
Grid<std::uint8_t> drawInk(const Tracer& tracer, const Lens& lens, const Grid<Sight>& sights);

}  // namespace sets

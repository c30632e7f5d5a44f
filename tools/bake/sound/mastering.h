#pragma once

#include "samples.h"

namespace bake_sound {

/// Integrated loudness in LUFS: K-weighted, in gated blocks of 400 ms, as broadcasters measure it. A sound shorter
/// than one block counts as followed by silence, as it is heard.
double loudness(const Samples& sound);

/// Presses the moments that would pass `ceiling` (full scale 1) down to it, looking ahead so that the gain falls
/// smoothly before a peak and rises slowly after it. A loop is treated as a circle, so its seam is limited like any
/// other place. Returns the deepest cut in decibels.
double limit(Samples& sound, double ceiling, bool loops);

struct Mastered {
  double cut = 0;   ///< the limiter's deepest cut, in decibels
  double lufs = 0;  ///< what it reached
};

/// Brings a sound to `lufs` by gain, with its peaks held under `ceiling` by the limiter.
Mastered master(Samples& sound, double lufs, double ceiling, bool loops);

}  // namespace bake_sound

#pragma once

#include <vector>

#include "samples.h"

namespace bake_sound {

/// Integrated loudness in LUFS, as broadcasters measure it. A sound shorter than one block of 400 ms counts as
/// followed by silence, as it is heard.
double loudness(const Samples& sound);

/// How high the wave rises from each frame to the next, between the samples too, where a player's converter will take
/// it: the louder channel, seen four times as finely. A loop's ends are each other's neighbours; around a sound that
/// is played once there is silence.
std::vector<float> truePeaks(const Samples& sound, bool loops);

/// Presses the moments whose true peaks would pass `ceiling` (full scale 1) down to it, looking ahead so that the gain
/// falls smoothly before a peak and rises slowly after it. `peaks` are the sound's own, from `truePeaks`. A loop is
/// treated as a circle, so its seam is limited like any other place. Returns the deepest cut in decibels.
double limit(Samples& sound, const std::vector<float>& peaks, double ceiling, bool loops);

struct Mastered {
  double cut = 0;   ///< the limiter's deepest cut, in decibels
  double lufs = 0;  ///< what it reached
};

/// Brings a sound to `lufs` by gain, with its true peaks held under `ceiling` by the limiter.
Mastered master(Samples& sound, double lufs, double ceiling, bool loops);

}  // namespace bake_sound

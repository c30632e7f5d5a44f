#pragma once

#include <cstdint>
#include <span>

namespace bake {

// Stereo at 44.1 kHz, left and right in turn: floats with full scale at 1, or 16-bit samples as a decoder gives them.

/// Integrated loudness in LUFS: K-weighted, in gated blocks of 400 ms that overlap by three quarters. A sound shorter
/// than one block counts as one block, silent after it, as it is heard; so does the part of its last 100 ms.
double lufsOf(std::span<const float> stereo);
double lufsOf(std::span<const std::int16_t> stereo);

/// The highest point that the sound reaches once it is turned back into a wave, between its samples too, in
/// decibels against full scale.
double truePeakOf(std::span<const float> stereo);
double truePeakOf(std::span<const std::int16_t> stereo);

}  // namespace bake

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace merrowin {

/// 16-bit stereo sound at 44.1 kHz, left and right in turn.
using Recording = std::vector<std::int16_t>;

/// A baked sound ("music/menu") as the game's mixer decodes it; empty when it cannot. No `Mixer` may be alive.
Recording decodeSound(const std::string& sound);
/// The same for a sound file anywhere.
Recording decodeFile(const std::string& path);

/// Where in a recording that millisecond begins.
constexpr std::size_t sampleAt(int ms) { return static_cast<std::size_t>(ms) * 441 / 10 * 2; }

/// The root mean square, in decibels below full scale.
double levelOf(std::span<const std::int16_t> samples);

/// How strongly the left channel holds a frequency: about the amplitude of that sine in it, full scale 1.
double toneStrength(std::span<const std::int16_t> samples, double hertz);

/// How much louder the right channel is than the left, in decibels.
double rightOverLeft(std::span<const std::int16_t> samples);

}  // namespace merrowin

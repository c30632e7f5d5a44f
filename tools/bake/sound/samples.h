#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace bake_sound {

inline constexpr int kRate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

/// Stereo sound at `kRate`; full scale is 1.
using Samples = std::vector<Frame>;

/// The samples left and right in turn, as libraries take them.
inline std::span<const float> interleaved(const Samples& sound) {
  return {reinterpret_cast<const float*>(sound.data()), sound.size() * 2};
}

std::size_t framesIn(double seconds);
double fromDecibels(double decibels);

/// The louder channel's distance from silence.
float amplitude(const Frame& frame);
double peak(const Samples& sound);
/// The level that the ear gives a lasting sound: its mean, pauses left out.
double lastingLevel(const Samples& sound);

void amplify(Samples& sound, double gain);
/// Gives both channels the same power, which the two keep between them.
void centre(Samples& sound);

struct Placement {
  double seconds = 0;
  double gain = 1;
  double pan = 0;    ///< -1 left to 1 right
  double speed = 1;  ///< as on a tape: faster is also higher
};

/// Adds `sound` to `mix`, which grows as needed.
void mixInto(Samples& mix, const Samples& sound, const Placement& place);

/// Cuts the inaudible end off and fades what remains to silence.
void trimTail(Samples& sound);

/// Makes a loop: whatever rings on past `length` is heard at the start of the next round.
Samples foldIntoLoop(const Samples& sound, std::size_t length);

}  // namespace bake_sound

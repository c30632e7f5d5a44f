/*
 * Measures, scales, mixes and trims stereo sound held in memory as float frames. The functions
 * share no state and work only on the samples they are given. Loudness is judged from the mean
 * power of short blocks, while trimming goes by the peak of single frames. Placing a sound in a
 * mix resamples it by linear interpolation, and looping adds the overhang onto the start.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake_sound {
namespace {

/// Mean power of each tenth of a second, with the bass turned down as the ear turns it down.
std::vector<double> blockPowers(const Samples& sound) {
  constexpr std::size_t kBlock = kRate / 10;
  constexpr double kBassShare = 0.017;  // a one-pole filter at 120 Hz
  // The extra block takes the last, partial tenth, and keeps the list from being empty when the
  // sound is.
  std::vector<double> powers(sound.size() / kBlock + 1);
  double leftBass = 0;
  double rightBass = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // What the slow running average has followed is taken off before squaring, so bass adds little
    // power.
    const double left = sound[i].left - leftBass;
    const double right = sound[i].right - rightBass;
    leftBass += kBassShare * left;
    rightBass += kBassShare * right;
    powers[i / kBlock] += (left * left + right * right) / (2 * kBlock);
  }
  return powers;
}

Frame scaled(const Frame& frame, double gain) {
  return {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}

void add(Frame& sum, const Frame& frame) {
  sum.left += frame.left;
  sum.right += frame.right;
}

}  // namespace

std::size_t framesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

float amplitude(const Frame& frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

double peak(const Samples& sound) {
  float highest = 0;
  for (const Frame& frame : sound) highest = std::max(highest, amplitude(frame));
  return highest;
}

double lastingLevel(const Samples& sound) {
  auto powers = blockPowers(sound);
  // A pause lies more than 23 dB under the loudest block. The comparison is strict, so the loudest
  // block stays even in pure silence, and the division below has a count above zero.
  const double pause = std::ranges::max(powers) / 200;
  std::erase_if(powers, [&](double power) { return power < pause; });
  return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void amplify(Samples& sound, double gain) {
  for (Frame& frame : sound) frame = scaled(frame, gain);
}

void centre(Samples& sound) {
  double left = 0;
  double right = 0;
  for (const Frame& frame : sound) {
    left += frame.left * frame.left;
    right += frame.right * frame.right;
  }
  // A silent channel cannot be raised to match the other, and its gain would divide by zero.
  if (left == 0 || right == 0) return;
  // Powers of 1 and 3 get gains of about 1.41 and 0.82, which leaves 2 in each channel and the
  // total at 4.
  const auto leftGain = static_cast<float>(std::sqrt((left + right) / (2 * left)));
  const auto rightGain = static_cast<float>(std::sqrt((left + right) / (2 * right)));
  for (Frame& frame : sound) frame = {frame.left * leftGain, frame.right * rightGain};
}

void mixInto(Samples& mix, const Samples& sound, const Placement& place) {
  if (sound.empty()) return;
  const std::size_t start = framesIn(place.seconds);
  // Stops short of the last frame so that `before + 1` stays inside: 101 frames at speed 2 give
  // 50, the last read at position 98. The speed must be above 0.
  const auto length = static_cast<std::size_t>(static_cast<double>(sound.size() - 1) / place.speed);
  // The squares of both gains add up to the same sum at any pan from -1 to 1, so moving a sound
  // sideways keeps its power.
  const auto left = static_cast<float>(place.gain * std::sqrt(1 - place.pan));
  const auto right = static_cast<float>(place.gain * std::sqrt(1 + place.pan));
  mix.resize(std::max(mix.size(), start + length));
  for (std::size_t i = 0; i < length; ++i) {
    const double position = static_cast<double>(i) * place.speed;
    const auto before = static_cast<std::size_t>(position);
    const auto share = static_cast<float>(position - static_cast<double>(before));
    add(mix[start + i], {left * std::lerp(sound[before].left, sound[before + 1].left, share),
                         right * std::lerp(sound[before].right, sound[before + 1].right, share)});
  }
}

void trimTail(Samples& sound) {
  // A thousandth of the peak. In pure silence this is 0, and the loop then removes every frame.
  const double inaudible = peak(sound) * fromDecibels(-60);
  while (!sound.empty() && amplitude(sound.back()) <= inaudible) sound.pop_back();
  // Ten milliseconds, 441 frames, but at most a quarter of a short sound. Counting runs backwards
  // from the end, so the last frame gets gain 0.
  const std::size_t fade = std::min(sound.size() / 4, framesIn(0.01));
  for (std::size_t i = 0; i < fade; ++i) {
    Frame& frame = sound[sound.size() - 1 - i];
    frame = scaled(frame, static_cast<double>(i) / static_cast<double>(fade));
  }
}

Samples foldIntoLoop(const Samples& sound, std::size_t length) {
  Samples loop(length);
  // With a length of 100, frame 250 lands on frame 50. A sound shorter than the loop leaves
  // silence after it.
  for (std::size_t i = 0; i < sound.size(); ++i) add(loop[i % length], sound[i]);
  return loop;
}

}  // namespace bake_sound

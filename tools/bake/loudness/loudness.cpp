/*
 * Measures loudness and true peak with libebur128. The float and 16-bit versions share the
 * templates integrated and highest, which ask meterOf for a meter in the mode they need and read
 * their result from it. Each call fills a meter of its own, which is freed on return.
 */
#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace bake {
namespace {

constexpr unsigned kChannels = 2;
constexpr unsigned long kRate = 44100;
constexpr std::size_t kStep = kRate / 10;  // the blocks' step, 100 ms
constexpr std::size_t kBlock = 4 * kStep;

struct Release {
  // The library takes the pointer's address and clears it, here the parameter's own copy.
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, Release>;

void add(ebur128_state* state, const float* frames, std::size_t count) {
  if (ebur128_add_frames_float(state, frames, count) != EBUR128_SUCCESS) throw std::bad_alloc();
}

void add(ebur128_state* state, const std::int16_t* frames, std::size_t count) {
  if (ebur128_add_frames_short(state, frames, count) != EBUR128_SUCCESS) throw std::bad_alloc();
}

template <typename Sample>
Meter meterOf(std::span<const Sample> stereo, int mode) {
  Meter meter(ebur128_init(kChannels, kRate, mode));
  if (!meter) throw std::bad_alloc();
  // A frame is one sample for each channel, and the library counts in frames.
  const std::size_t frames = stereo.size() / kChannels;
  add(meter.get(), stereo.data(), frames);
  // The meter counts whole steps only; what is short of one, or of the first block, is followed by silence.
  const std::size_t whole = std::max(kBlock, (frames + kStep - 1) / kStep * kStep);
  // 5000 frames are filled up to one block of 17640, and 20000 to five steps, 22050. An empty
  // sound becomes one silent block.
  if (whole > frames) {
    const std::vector<Sample> silence((whole - frames) * kChannels);
    add(meter.get(), silence.data(), whole - frames);
  }
  return meter;
}

template <typename Sample>
double integrated(std::span<const Sample> stereo) {
  const Meter meter = meterOf(stereo, EBUR128_MODE_I);
  double lufs = 0;
  ebur128_loudness_global(meter.get(), &lufs);
  return lufs;
}

template <typename Sample>
double highest(std::span<const Sample> stereo) {
  const Meter meter = meterOf(stereo, EBUR128_MODE_TRUE_PEAK);
  double top = 0;
  for (unsigned channel = 0; channel < kChannels; ++channel) {
    double peak = 0;
    ebur128_true_peak(meter.get(), channel, &peak);
    top = std::max(top, peak);
  }
  // A peak of 1 gives 0 dB, 0.5 about -6, and silence minus infinity.
  return 20 * std::log10(top);
}

}  // namespace

double lufsOf(std::span<const float> stereo) { return integrated(stereo); }
double lufsOf(std::span<const std::int16_t> stereo) { return integrated(stereo); }
double truePeakOf(std::span<const float> stereo) { return highest(stereo); }
double truePeakOf(std::span<const std::int16_t> stereo) { return highest(stereo); }

}  // namespace bake

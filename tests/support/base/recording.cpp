#include "support/base/recording.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

#include "support/base/folders.h"

namespace merrowin {

Recording decodeSound(const std::string& sound) { return decodeFile(dataFolder() + "/" + sound + ".ogg"); }

Recording decodeFile(const std::string& path) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 256, nullptr, 0);
  Recording samples;
  if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    samples.assign(first, first + chunk->alen / sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return samples;
}

double levelOf(std::span<const std::int16_t> samples) {
  double power = 0;
  for (const double sample : samples) power += sample * sample;
  return 10 * std::log10(power / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

namespace {

/// One biquad section in direct form I: {b0, b1, b2, a1, a2}.
class Biquad {
 public:
  explicit Biquad(std::array<double, 5> coefficients) : c_(coefficients) {}
  double operator()(double x) {
    const double y = c_[0] * x + c_[1] * x1_ + c_[2] * x2_ - c_[3] * y1_ - c_[4] * y2_;
    x2_ = std::exchange(x1_, x);
    y2_ = std::exchange(y1_, y);
    return y;
  }

 private:
  std::array<double, 5> c_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// The K-weighting's two stages at 44.1 kHz, from their analogue prototypes.
std::array<Biquad, 2> kWeighting() {
  constexpr double kRate = 44100;
  const double k1 = std::tan(std::numbers::pi * 1681.974450955533 / kRate);
  const double q1 = 0.7071752369554196;
  const double vh = std::pow(10, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double d1 = 1 + k1 / q1 + k1 * k1;
  const double k2 = std::tan(std::numbers::pi * 38.13547087602444 / kRate);
  const double q2 = 0.5003270373238773;
  const double d2 = 1 + k2 / q2 + k2 * k2;
  return {Biquad({(vh + vb * k1 / q1 + k1 * k1) / d1, 2 * (k1 * k1 - vh) / d1, (vh - vb * k1 / q1 + k1 * k1) / d1,
                  2 * (k1 * k1 - 1) / d1, (1 - k1 / q1 + k1 * k1) / d1}),
          Biquad({1, -2, 1, 2 * (k2 * k2 - 1) / d2, (1 - k2 / q2 + k2 * k2) / d2})};
}

}  // namespace

double loudnessOf(std::span<const std::int16_t> samples) {
  constexpr std::size_t kStep = 4410;  // frames in 100 ms
  std::array<std::array<Biquad, 2>, 2> filters = {kWeighting(), kWeighting()};
  std::vector<double> steps(std::max<std::size_t>(4, (samples.size() / 2 + kStep - 1) / kStep));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    auto& [shelf, highPass] = filters[i % 2];
    const double weighted = highPass(shelf(samples[i] / 32768.0));
    steps[i / 2 / kStep] += weighted * weighted / (4 * kStep);
  }
  std::vector<double> blocks;
  for (std::size_t i = 0; i + 4 <= steps.size(); ++i)
    blocks.push_back(steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]);
  const auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double block : blocks) {
      if (lufs(block) > gate) sum += block, ++count;
    }
    return count > 0 ? sum / count : 0;
  };
  return lufs(gatedMean(lufs(gatedMean(-70)) - 10));
}

double toneStrength(std::span<const std::int16_t> samples, double hertz) {
  // Seen through a Hann window, so that a strong tone nearby does not leak into the one asked for.
  const double frames = static_cast<double>(samples.size() / 2);
  const double turn = 2 * std::numbers::pi * hertz / 44100;
  std::complex<double> sum;
  for (std::size_t i = 0; i < samples.size(); i += 2) {
    const double frame = static_cast<double>(i / 2);
    const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * frame / frames);
    sum += std::polar(window * samples[i] / 32768.0, turn * frame);
  }
  return 4 * std::abs(sum) / std::max(1.0, frames);
}

double rightOverLeft(std::span<const std::int16_t> samples) {
  double left = 0;
  double right = 0;
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    left += double(samples[i]) * samples[i];
    right += double(samples[i + 1]) * samples[i + 1];
  }
  return 10 * std::log10(right / left);
}

}  // namespace merrowin

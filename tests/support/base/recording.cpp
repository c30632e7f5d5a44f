/*
 * Decodes sound files into raw samples through SDL_mixer and measures their level, tones and
 * stereo balance. Each decode opens the audio subsystem and closes it again, and the measuring
 * functions work on any span of the samples.
 */
#include "support/base/recording.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "support/base/folders.h"

namespace merrowin {

Recording decodeSound(const std::string& sound) { return decodeFile(dataFolder() + "/" + sound + ".ogg"); }

Recording decodeFile(const std::string& path) {
  // The dummy driver needs no sound card. It has to be chosen before the audio subsystem starts.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  // Mix_LoadWAV converts to the format opened here, which is what makes each result 16-bit stereo
  // at 44.1 kHz.
  Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 256, nullptr, 0);
  Recording samples;
  if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // alen counts bytes, so 400 bytes are 200 samples, or 100 stereo frames.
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
  // A constant 16384 gives about -6 dB, and pure silence gives minus infinity.
  return 10 * std::log10(power / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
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
  // A real sine puts half its amplitude at this frequency and the window averages one half, so the
  // sum is about amplitude * frames / 4.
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

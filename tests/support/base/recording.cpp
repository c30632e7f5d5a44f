#include "support/base/recording.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "support/base/folders.h"

namespace merrowin {

Recording decodeSound(const std::string& sound) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 256, nullptr, 0);
  Recording samples;
  if (Mix_Chunk* chunk = Mix_LoadWAV((dataFolder() + "/" + sound + ".ogg").c_str())) {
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

}  // namespace merrowin

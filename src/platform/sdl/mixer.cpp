#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/diagnostic.h"

namespace merrowin::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kBytesPerFrame = 4;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kForever = -1;
/// How long a sound that has ended may keep its memory.
constexpr std::chrono::seconds kTidyInterval{1};

int mixerVolume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints eight lines about a missing sound card, and to the game that is no fault.
void silenceAlsa() {
  using SetHandler = int (*)(decltype(&ignoreAlsaMessage));
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  const auto set = alsa ? reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")) : nullptr;
  if (set) set(ignoreAlsaMessage);
}

bool startDriver() {
  silenceAlsa();
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

/// The sound device and what plays on it; only the worker touches it. SDL2_mixer has one stream, which goes to the
/// music. Anything else is decoded whole, which takes a millisecond or two for an effect, and dropped when it ends.
class Mixer::Device {
 public:
  explicit Device(bool hasDriver)
      : open_(hasDriver && Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    if (open_) Mix_AllocateChannels(kVoices);
  }

  ~Device() {
    voices_.clear();
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
  }

  /// Answers the length of the sound in milliseconds, or nothing when it does not play.
  std::optional<double> start(Channel channel, const std::string& path, const Request& request) {
    if (!open_) return std::nullopt;
    const bool streamed = request.sound.starts_with("music/") && !Mix_PlayingMusic();
    Voice voice = streamed ? stream(path, request) : decode(path, request);
    if (!voice.music && !voice.chunk) warning("cannot play " + path + ": " + Mix_GetError());
    if (!voice.sounding()) return std::nullopt;
    return voices_.emplace(channel, std::move(voice)).first->second.lengthMs;
  }

  void stop(Channel channel) { voices_.erase(channel); }

  std::vector<Channel> dropEnded() {
    std::vector<Channel> ended;
    for (const auto& [channel, voice] : voices_) {
      if (!voice.sounding()) ended.push_back(channel);
    }
    for (const Channel channel : ended) stop(channel);
    return ended;
  }

 private:
  /// Freeing either kind also stops it.
  struct Voice {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    int slot = -1;
    double lengthMs = 0;

    bool sounding() const {
      if (music) return Mix_PlayingMusic();
      return slot >= 0 && Mix_Playing(slot) && Mix_GetChunk(slot) == chunk.get();
    }
  };

  Voice stream(const std::string& path, const Request& request) {
    // A piece that has just ended would take the new one for itself.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.music != nullptr; });
    Voice voice;
    voice.music.reset(Mix_LoadMUS(path.c_str()));
    if (!voice.music) return voice;
    voice.lengthMs = Mix_MusicDuration(voice.music.get()) * 1000;
    Mix_VolumeMusic(mixerVolume(request.volume));
    Mix_FadeInMusicPos(voice.music.get(), request.repeats >= kEndless ? kForever : request.repeats, 0,
                       request.offsetMs / 1000.0);
    return voice;
  }

  static Voice decode(const std::string& path, const Request& request) {
    Voice voice;
    voice.chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!voice.chunk) return voice;
    Mix_Chunk& chunk = *voice.chunk;
    voice.lengthMs = 1000.0 * chunk.alen / kBytesPerFrame / kRate;
    if (request.offsetMs >= voice.lengthMs) return voice;

    // A chunk always plays from its first byte, so what lies before the offset goes to the back. There it is cut off,
    // or begins the next round.
    const auto skipped = static_cast<Uint32>(std::max(request.offsetMs, 0) * Sint64{kRate} / 1000 * kBytesPerFrame);
    std::rotate(chunk.abuf, chunk.abuf + skipped, chunk.abuf + chunk.alen);
    Mix_VolumeChunk(&chunk, mixerVolume(request.volume));
    if (request.repeats <= 1) {
      chunk.alen -= skipped;
      voice.slot = Mix_PlayChannel(-1, &chunk, 0);
    } else if (request.repeats >= kEndless) {
      voice.slot = Mix_PlayChannel(-1, &chunk, kForever);
    } else {
      const double totalMs = request.repeats * voice.lengthMs - request.offsetMs;
      voice.slot = Mix_PlayChannelTimed(-1, &chunk, request.repeats - 1, static_cast<int>(totalMs));
    }
    return voice;
  }

  const bool open_;
  std::map<Channel, Voice> voices_;
};

// SDL counts its subsystems without a lock, so that much is done on the caller's thread.
Mixer::Mixer(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)),
      hasDriver_(startDriver()),
      worker_([this](std::stop_token stop) { serve(stop); }) {}

Mixer::~Mixer() {
  worker_.request_stop();
  worker_.join();
  if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Channel Mixer::play(const Request& request) {
  const std::scoped_lock lock(mutex_);
  playing_[++last_] = {request};
  changed_.push_back(last_);
  wake_.notify_one();
  return last_;
}

void Mixer::stop(Channel channel) {
  const std::scoped_lock lock(mutex_);
  if (playing_.erase(channel) == 0) return;
  changed_.push_back(channel);
  wake_.notify_one();
}

int Mixer::positionMs(Channel channel) const {
  const std::scoped_lock lock(mutex_);
  const auto found = playing_.find(channel);
  if (found == playing_.end()) return 0;
  const auto& [request, since, lengthMs] = found->second;
  if (!since) return request.offsetMs;
  const double playedMs = request.offsetMs + std::chrono::duration<double, std::milli>(Clock::now() - *since).count();
  return playedMs < request.repeats * lengthMs ? static_cast<int>(std::fmod(playedMs, lengthMs)) : 0;
}

void Mixer::serve(std::stop_token stop) {
  Device device(hasDriver_);
  while (!stop.stop_requested()) {
    const auto ended = device.dropEnded();
    std::unique_lock lock(mutex_);
    for (const Channel channel : ended) playing_.erase(channel);
    if (!wake_.wait_for(lock, stop, kTidyInterval, [this] { return !changed_.empty(); })) continue;
    const Channel channel = changed_.front();
    changed_.pop_front();
    lock.unlock();
    follow(device, channel);
  }
}

void Mixer::follow(Device& device, Channel channel) {
  std::unique_lock lock(mutex_);
  const auto wanted = playing_.find(channel);
  if (wanted == playing_.end()) {
    lock.unlock();
    device.stop(channel);
    return;
  }
  const Request request = wanted->second.request;
  lock.unlock();
  const auto lengthMs = device.start(channel, dataFolder_ + "/" + request.sound + ".ogg", request);
  lock.lock();
  // It may have been stopped meanwhile; then that change is still to be followed.
  if (playing_.erase(channel) > 0 && lengthMs) playing_[channel] = {request, Clock::now(), *lengthMs};
}

}  // namespace merrowin::sdl

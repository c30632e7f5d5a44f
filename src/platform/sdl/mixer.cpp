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

/// SDL2_mixer, loaded when the first sound is asked for: it brings a few dozen libraries of codecs and synthesisers,
/// which would otherwise all be loaded before the program's first line, and the title has no sound until a click.
struct MixLibrary {
  void* object = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  template <typename Function>
  Function* find(const char* name) const {
    return object ? reinterpret_cast<Function*>(SDL_LoadFunction(object, name)) : nullptr;
  }

  decltype(&Mix_OpenAudioDevice) openAudioDevice = find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
  decltype(&Mix_AllocateChannels) allocateChannels = find<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
  decltype(&Mix_CloseAudio) closeAudio = find<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
  decltype(&Mix_Quit) quit = find<decltype(Mix_Quit)>("Mix_Quit");
  decltype(&Mix_PlayingMusic) playingMusic = find<decltype(Mix_PlayingMusic)>("Mix_PlayingMusic");
  decltype(&Mix_LoadMUS) loadMusic = find<decltype(Mix_LoadMUS)>("Mix_LoadMUS");
  decltype(&Mix_FreeMusic) freeMusic = find<decltype(Mix_FreeMusic)>("Mix_FreeMusic");
  decltype(&Mix_MusicDuration) musicDuration = find<decltype(Mix_MusicDuration)>("Mix_MusicDuration");
  decltype(&Mix_VolumeMusic) volumeMusic = find<decltype(Mix_VolumeMusic)>("Mix_VolumeMusic");
  decltype(&Mix_FadeInMusicPos) fadeInMusicPos = find<decltype(Mix_FadeInMusicPos)>("Mix_FadeInMusicPos");
  decltype(&Mix_LoadWAV_RW) loadWavRw = find<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
  decltype(&Mix_FreeChunk) freeChunk = find<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
  decltype(&Mix_VolumeChunk) volumeChunk = find<decltype(Mix_VolumeChunk)>("Mix_VolumeChunk");
  decltype(&Mix_PlayChannelTimed) playChannelTimed = find<decltype(Mix_PlayChannelTimed)>("Mix_PlayChannelTimed");
  decltype(&Mix_Playing) playing = find<decltype(Mix_Playing)>("Mix_Playing");
  decltype(&Mix_GetChunk) getChunk = find<decltype(Mix_GetChunk)>("Mix_GetChunk");

  bool whole() const {
    return openAudioDevice && allocateChannels && closeAudio && quit && playingMusic && loadMusic && freeMusic &&
           musicDuration && volumeMusic && fadeInMusicPos && loadWavRw && freeChunk && volumeChunk &&
           playChannelTimed && playing && getChunk;
  }
};

/// Loaded once, and kept until the program ends, as a library loaded at its start would be.
const MixLibrary* mixLibrary() {
  static const MixLibrary* const loaded = [] {
    const auto* library = new MixLibrary;
    return library->whole() ? library : nullptr;
  }();
  return loaded;
}

bool startDriver() {
  silenceAlsa();
  return mixLibrary() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

/// The sound device and what plays on it; only the worker touches it. SDL2_mixer has one stream, which goes to the
/// music. Anything else is decoded whole, which takes a millisecond or two for an effect, and dropped when it ends.
class Mixer::Device {
 public:
  explicit Device(bool hasDriver)
      : mix_(hasDriver ? mixLibrary() : nullptr),
        open_(mix_ && mix_->openAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    if (open_) mix_->allocateChannels(kVoices);
  }

  ~Device() {
    voices_.clear();
    if (!open_) return;
    mix_->closeAudio();
    mix_->quit();
  }

  /// Answers the length of the sound in milliseconds, or nothing when it does not play.
  std::optional<double> start(Channel channel, const std::string& path, const Request& request) {
    if (!open_) return std::nullopt;
    const bool streamed = request.sound.starts_with("music/") && !mix_->playingMusic();
    Voice voice = streamed ? stream(path, request) : decode(path, request);
    if (!voice.music && !voice.chunk) warning("cannot play " + path + ": " + SDL_GetError());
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
    const MixLibrary* mix;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, mix->freeMusic};
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, mix->freeChunk};
    int slot = -1;
    double lengthMs = 0;

    bool sounding() const {
      if (music) return mix->playingMusic();
      return slot >= 0 && mix->playing(slot) && mix->getChunk(slot) == chunk.get();
    }
  };

  Voice stream(const std::string& path, const Request& request) {
    // A piece that has just ended would take the new one for itself.
    std::erase_if(voices_, [](const auto& entry) { return entry.second.music != nullptr; });
    Voice voice{mix_};
    voice.music.reset(mix_->loadMusic(path.c_str()));
    if (!voice.music) return voice;
    voice.lengthMs = mix_->musicDuration(voice.music.get()) * 1000;
    mix_->volumeMusic(mixerVolume(request.volume));
    mix_->fadeInMusicPos(voice.music.get(), request.repeats >= kEndless ? kForever : request.repeats, 0,
                         request.offsetMs / 1000.0);
    return voice;
  }

  Voice decode(const std::string& path, const Request& request) const {
    Voice voice{mix_};
    voice.chunk.reset(mix_->loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1));
    if (!voice.chunk) return voice;
    Mix_Chunk& chunk = *voice.chunk;
    voice.lengthMs = 1000.0 * chunk.alen / kBytesPerFrame / kRate;
    if (request.offsetMs >= voice.lengthMs) return voice;

    // A chunk always plays from its first byte, so what lies before the offset goes to the back. There it is cut off,
    // or begins the next round.
    const auto skipped = static_cast<Uint32>(std::max(request.offsetMs, 0) * Sint64{kRate} / 1000 * kBytesPerFrame);
    std::rotate(chunk.abuf, chunk.abuf + skipped, chunk.abuf + chunk.alen);
    mix_->volumeChunk(&chunk, mixerVolume(request.volume));
    if (request.repeats <= 1) {
      chunk.alen -= skipped;
      voice.slot = mix_->playChannelTimed(-1, &chunk, 0, kForever);
    } else if (request.repeats >= kEndless) {
      voice.slot = mix_->playChannelTimed(-1, &chunk, kForever, kForever);
    } else {
      const double totalMs = request.repeats * voice.lengthMs - request.offsetMs;
      voice.slot = mix_->playChannelTimed(-1, &chunk, request.repeats - 1, static_cast<int>(totalMs));
    }
    return voice;
  }

  const MixLibrary* const mix_;
  const bool open_;
  std::map<Channel, Voice> voices_;
};

Mixer::Mixer(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)), worker_([this](std::stop_token stop) { serve(stop); }) {}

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
  // Nothing is loaded or opened before the first sound. SDL counts its subsystems without a lock; the program opens its
  // display before the mixer and starts or stops no other subsystem while a mixer lives, so the worker may start the
  // sound driver, and the start does not wait for it.
  {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [this] { return !changed_.empty(); })) return;
  }
  hasDriver_ = startDriver();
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

#pragma once

#include <string>
#include <string_view>

#include "platform/audio.h"

namespace merrowin {

/// The music, the ambience and the effects, each asked for by a key of its table (`shell/sound_tables.h`).
/// A volume applies to the sounds that start after it is set.
class Sounds {
 public:
  using Channel = Audio::Channel;

  static constexpr std::string_view kClear = "clear";
  static constexpr double kVolumeOn = 0.5;

  Sounds() = delete;

  /// Changes the music, unless this key was also the last one asked for. `kClear` or an unknown key stops it.
  static Channel f_bgm(std::string_view key);
  /// Stops the ambience and starts this one, also when it is the same.
  static Channel f_bgh(std::string_view key);
  /// Plays an effect over those still sounding. `kClear` stops the one started last; an unknown key does nothing.
  static Channel f_sound(std::string_view key);

  /// Plays the rest of the water's sound from that place, once, as the ambience.
  static void playWater(int offsetMs);
  /// Stops the music but keeps it the current one, while the program is in the background.
  static void suspendMusic();
  /// Starts the current music, if there is one, again from its very beginning.
  static void resumeMusic();

  /// After a change from 0, the next request for music starts it anew even if its key is the current one.
  static void setBgmVol(double volume = kVolumeOn);
  /// Ambience and effects together.
  static void setBgsVol(double volume = kVolumeOn);
  static double getBgmVol() { return bgmVol; }
  static double getBgsVol() { return bghVol; }

  /// The key of the last request for music.
  static const std::string& musicKey() { return musicKey_; }

  static void reset();

  static inline Channel bgm = Audio::kNoChannel;
  static inline Channel bgh = Audio::kNoChannel;
  static inline Channel bgs = Audio::kNoChannel;

  static inline double bgmVol = kVolumeOn;
  static inline double bghVol = kVolumeOn;
  static inline double bgsVol = kVolumeOn;

  /// The current music as it was started; `bgmSound` is empty when there is none.
  static inline std::string bgmSound;
  static inline int bgmPosition = 0;
  static inline int bgmLoop = Audio::kEndless;

 private:
  static inline std::string musicKey_;
  static inline double musicVolume_ = kVolumeOn;
};

}  // namespace merrowin

#pragma once

#include <string>

namespace merrowin {

class Audio {
 public:
  /// Names one playing of a sound. Once that has ended, the name is harmless.
  using Channel = int;
  static constexpr Channel kNoChannel = 0;
  static constexpr int kEndless = 999'999;

  struct Request {
    /// The source's path under `assets/` without its ending: "music/menu", "sounds/unlock".
    std::string sound;
    int offsetMs = 0;
    /// How often it plays in all. Only the first playing starts at the offset.
    int repeats = 1;
    /// 0 to 1, kept to the sound's end.
    double volume = 1;

    bool operator==(const Request&) const = default;
  };

  virtual ~Audio() = default;

  /// Starts a sound on a channel of its own, beside whatever is playing.
  virtual Channel play(const Request& request) = 0;
  virtual void stop(Channel channel) = 0;
  /// Milliseconds from the sound's beginning; 0 once it has ended.
  virtual int positionMs(Channel channel) const = 0;
};

}  // namespace merrowin

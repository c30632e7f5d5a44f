#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "samples.h"

namespace bake_sound {

using Words = std::vector<std::string>;

/// A temporary folder and the outside programs that work in it. Each job has its own. Failures are thrown.
class Workshop {
 public:
  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::string file(std::string_view name) const { return folder_ / name; }

  /// Runs a program, without a shell, and returns what it printed.
  std::string run(Words command) const;

  /// What sox makes from nothing. With two channels, each gets noise of its own.
  Samples synthesize(const Words& synth, int channels) const;
  /// The sound after a chain of sox effects, at whatever level that leaves it.
  Samples process(Samples sound, const Words& effects) const;
  /// The bytes of an Ogg Vorbis file.
  std::string encode(const Samples& sound) const;
  /// What a player hears of those bytes: decoded to 16 bits, as the game's mixer decodes them.
  Samples decode(const std::string& encoded) const;

 private:
  Words soxReading(const Samples& sound) const;
  Samples soxResult(Words command, const Words& effects) const;

  std::filesystem::path folder_;
};

}  // namespace bake_sound

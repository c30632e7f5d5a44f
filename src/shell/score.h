#pragma once

#include <string>

namespace merrowin {

/// What a finished game is scored by.
struct Playthrough {
  /// The ending's bonus factor.
  double bonus = 0;
  int seconds = 0;
  int journeys = 0;
  int rests = 0;
  bool loaded = false;
  /// A puzzle was solved by asking, or the game was played in easy mode.
  bool assisted = false;
};

struct Result {
  int score = 0;
  /// "D" to "SSS", or "--" for an assisted game.
  std::string rating;

  bool operator==(const Result&) const = default;
};

Result rate(const Playthrough& game);

}  // namespace merrowin

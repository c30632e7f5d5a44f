#include "shell/score.h"

#include <algorithm>
#include <array>
#include <utility>

namespace merrowin {
namespace {

constexpr int kPar = 1000;
constexpr int kLowest = 100;
constexpr int kSecondsPerPoint = 30;
constexpr int kShortcutCost = 2;

/// Wide enough for any counters that a saved game can hold.
long long penalty(const Playthrough& game) {
  const long long startedIntervals = (game.seconds + kSecondsPerPoint - 1LL) / kSecondsPerPoint;
  return startedIntervals + kShortcutCost * (static_cast<long long>(game.journeys) + game.rests);
}

Result rateUnassisted(const Playthrough& game) {
  const int bonus = static_cast<int>(game.bonus * 2);
  const int most = kPar + bonus;
  const int score = static_cast<int>(std::max<long long>(most - penalty(game), kLowest));
  const int topGrade = most - bonus * 3 / 10;
  const std::array<std::pair<int, const char*>, 6> below{
      {{400, "D"}, {700, "C"}, {900, "B"}, {kPar, "A"}, {most - bonus * 6 / 10, "S"}, {topGrade, "SS"}}};
  for (const auto& [limit, rating] : below) {
    if (score < limit) return {score, rating};
  }
  // The top grade is kept for a game played in one go.
  return game.loaded ? Result{topGrade, "SS"} : Result{score, "SSS"};
}

}  // namespace

Result rate(const Playthrough& game) {
  const Result result = rateUnassisted(game);
  return game.assisted ? Result{result.score / 10, "--"} : result;
}

}  // namespace merrowin

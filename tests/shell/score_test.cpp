/*
 * Checks the score and the rating of finished games through rate alone, without a player or a
 * stage.
 */
#include "shell/score.h"

#include <gtest/gtest.h>

#include <climits>

namespace merrowin {
namespace {

// Loading a game costs no points but rules out the top rating, and assistance leaves a tenth of
// the score: 927 becomes 92.
TEST(Score, RatesAGame) {
  struct Case {
    Playthrough game;
    int score;
    const char* rating;
  };
  // Seconds per lost point, counted when begun: 1000 + 2 × 14 − 8 = 1020, and one second more
  // gives 1019. The largest inputs must end at 100 without overflowing.
  constexpr int kPoint = 30;
  for (const Case& c : {
           Case{{.bonus = 8, .seconds = 2410, .journeys = 3, .rests = 1}, 927, "A"},
           Case{{.bonus = 8, .seconds = 2410, .journeys = 3, .rests = 1, .assisted = true}, 92, "--"},
           Case{{.bonus = 14, .seconds = 8 * kPoint}, 1020, "SSS"},
           Case{{.bonus = 14, .seconds = 8 * kPoint + 1}, 1019, "SS"},
           Case{{.bonus = 14, .seconds = 1, .loaded = true}, 1020, "SS"},
           Case{{.bonus = 14, .seconds = 16 * kPoint}, 1012, "SS"},
           Case{{.bonus = 14, .seconds = 17 * kPoint}, 1011, "S"},
           Case{{.bonus = 14, .seconds = 28 * kPoint, .loaded = true}, 1000, "S"},
           Case{{.bonus = 8.5, .seconds = 118 * kPoint}, 899, "B"},
           Case{{.seconds = 301 * kPoint}, 699, "C"},
           Case{{.seconds = 601 * kPoint}, 399, "D"},
           Case{{.seconds = INT_MAX, .journeys = INT_MAX, .rests = INT_MAX}, 100, "D"},
       }) {
    const Result result = rate(c.game);
    EXPECT_EQ(result.score, c.score);
    EXPECT_EQ(result.rating, c.rating) << "at " << c.score;
  }
}

}  // namespace
}  // namespace merrowin

/*
 * Scores a finished game, keeps the record of its ending and fills in the score screen. The inputs
 * are class-level counters that outlast the game's registries, so scoring works after these have
 * been dropped. An ending must have been reached, since its number indexes `Line::ending`.
 */
#include <string>

#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "shell/score.h"
#include "sl/settings.h"
#include "world/map.h"

namespace merrowin {
namespace {

bool beatsRecord(const Result& result) {
  const auto best = Settings::best(Line::now_ending);
  // A score of 0 cannot come from `rate`, whose lowest result is 100, or 10 for an assisted game,
  // so such an entry holds no scored game.
  if (!best || best->score == 0) return true;
  return result.score > best->score || (result.score == best->score && Time::s < best->time_s);
}

std::string playTime() {
  const auto [h, m, s] = Time::getTime();
  return std::to_string(h) + "：" + std::to_string(m) + "：" + std::to_string(s);
}

}  // namespace

int Game::getEndingClass() { return Line::now_ending < 0 ? 0 : Line::ending.at(Line::now_ending).kind; }

Result Game::updateScoreAndRating() {
  // With a bonus of 100, 3600 seconds, 10 journeys and 5 rests, the penalty is 120 + 2 * 15 = 150.
  // That leaves 1200 - 150 = 1050, an "S"; an assisted game gets 105 and "--".
  const Result result = rate({.bonus = Line::ending.at(Line::now_ending).bonus,
                              .seconds = Time::s,
                              .journeys = Map::autoMove,
                              .rests = Plot::rest,
                              .loaded = Main::loadTime > 0,
                              .assisted = Plot::dj > 0 || mode == kEasy});
  if (beatsRecord(result)) {
    Settings::setBest(Line::now_ending, {.score = result.score,
                                         .player = Settings::playerName(),
                                         .level = result.rating,
                                         .autoMove = Map::autoMove,
                                         .time = playTime(),
                                         .time_s = Time::s});
  }
  Settings::updateTotals();
  return result;
}

void Game::showScore() {
  show(Score);
  // Comes before the fields are filled, because it also updates the total shown in the last one.
  const Result result = updateScoreAndRating();
  Main::MC["bg"].gotoAndStop(Line::index);
  const Clip list = Main::MC["scoreList"];
  list.field("t_mode").setText(mode == kEasy ? "简单模式" : "普通模式");
  list.field("t_player").setText(Settings::playerName());
  list.field("t_ending").setText(Line::ending.at(Line::now_ending).name);
  list.field("t_autoMove").setText(std::to_string(Map::autoMove));
  list.field("t_rest").setText(std::to_string(Plot::rest));
  list.field("t_load").setText(std::to_string(Main::loadTime));
  Time::showTime(list["time_mc"]);
  list.field("t_score").setText(std::to_string(result.score));
  list.field("t_level").setText(result.rating);
  list.field("t_total").setText(std::to_string(Settings::total()));
}

}  // namespace merrowin

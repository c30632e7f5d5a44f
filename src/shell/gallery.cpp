/*
 * Fills the gallery screen from Settings: badges for endings, icons for achievements, portraits
 * for known characters, and the totals. A release on it fills one shared detail box, opens a
 * character card, or leaves for the load screen or the menu. The clips are looked up anew by name
 * and index on each use, so Main::MC must already be the gallery's clip, which showGallery ensures
 * by calling show first.
 */
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "juqing/common/ren_wu_jian_jie.h"
#include "juqing/line.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/settings.h"
#include "stage/stage.h"

namespace merrowin {
namespace {

constexpr int kAchievements = static_cast<int>(Line::collection.size());
/// In the order of the frames of a badge's stars.
constexpr std::array<std::string_view, 7> kRatings{"D", "C", "B", "A", "S", "SS", "SSS"};

// The art has only those that this chapter can reach.
Clip badge(int ending) { return Main::MC.find("results_list.m", ending); }
Clip icon(int achievement) { return Main::MC.find("results_list.obj", achievement); }
// Characters count from 1 and their clips from 0: character 1 is "results_list.r" with index 0.
Clip portrait(int character) { return Main::MC.find("results_list.r", character - 1); }

/// What the detail box says.
struct Details {
  // The dashes stand wherever a caller has nothing to fill in.
  std::string title = "--";
  std::string player = "--";
  std::string score = "--";
  std::string level = "--";
  std::string time = "--：--：--";
};

void fillDetails(const Details& details, bool visible) {
  const Clip box = Main::MC["info_mc"];
  box.setVisible(visible);
  box.field("t_ending").setText(details.title);
  box.field("t_player").setText(details.player);
  box.field("t_score").setText(details.score);
  box.field("t_level").setText(details.level);
  box.field("t_time").setText(details.time);
}

void showBest(int ending) {
  const auto best = Settings::best(ending);
  // A badge is hit-tested without regard to its visibility, so an ending without a stored result
  // comes through here and leaves the box hidden.
  if (!best) return fillDetails({}, false);
  Details details{.title = std::string(Line::ending.at(ending).name), .player = best->player};
  // An unscored ending shows its name and player only; score, level and time keep their dashes.
  if (Line::ending.at(ending).kind != Line::kUnscored) {
    details.score = std::to_string(best->score);
    if (!best->level.empty()) details.level = best->level;
    details.time = best->time;
  }
  fillDetails(details, true);
}

void showCollectionName(int achievement) {
  const std::string name(Line::collection.at(achievement));
  fillDetails({.title = name + "成就", .player = Settings::collector(achievement)}, true);
}

void showDetailsAt(Point at) {
  // Hidden first, so a release that hits no badge or icon closes the box.
  Main::MC["info_mc"].hide();
  for (int ending = 0; ending < Line::kEndingCount; ++ending) {
    if (badge(ending).hit(at)) return showBest(ending);
  }
  for (int achievement = 0; achievement < kAchievements; ++achievement) {
    if (icon(achievement).visibleAndHit(at)) return showCollectionName(achievement);
  }
}

bool openCardAt(Point at) {
  // Starts at 1 because portrait subtracts 1 from the number. A character whose name is not known
  // yet is skipped, even if the release falls on the portrait's place.
  for (int character = 1; character < Settings::kCharacters; ++character) {
    if (!Settings::knowName(character) || !portrait(character).hit(at)) continue;
    stage().cast().spawn<RenWuJianJie>(character);
    return true;
  }
  return false;
}

// What one reached ending adds to the percentage. Only a chapter end carries its own weight; a
// side end adds nothing.
int completionOf(const Line::Ending& ending) {
  switch (ending.kind) {
    case Line::kChapterEnd: return ending.weight;
    case Line::kSideEnd: return 0;
    case Line::kBadEnd: return 2;
    default: return 1;
  }
}

/// In percent of the full game.
int completion() {
  // Each ending and achievement counts once, however often it was reached: two bad ends and one
  // achievement give 2 + 2 + 1 = 5.
  int percent = 0;
  for (int ending = 0; ending < Line::kEndingCount; ++ending) {
    if (Settings::endingGot(ending)) percent += completionOf(Line::ending.at(ending));
  }
  for (int achievement = 0; achievement < kAchievements; ++achievement) {
    if (Settings::collectionGot(achievement)) ++percent;
  }
  return percent;
}

void showBadge(int ending) {
  const Clip clip = badge(ending);
  // Frames count from 1 and endings from 0, so ending 0 uses frame 1.
  clip.gotoAndStop(ending + 1);
  clip.setVisible(Settings::endingGot(ending));
  if (!clip.visible()) return;

  // Clearing now_ending makes the mark of a new ending play a single time; on the next visit it
  // matches no badge and stays hidden.
  const bool justReached = ending == Line::now_ending;
  clip["mc"].setVisible(justReached);
  if (justReached) {
    Line::now_ending = -1;
    clip["mc"].play();
  }
  // A missing result or an empty level matches no rating, and the star keeps its frame. Otherwise
  // the position gives the frame: "S" is at index 4 and shows frame 5.
  const auto rating = std::ranges::find(kRatings, Settings::best(ending).value_or(Settings::Best{}).level);
  if (rating != kRatings.end()) clip["star"].gotoAndStop(static_cast<int>(rating - kRatings.begin()) + 1);
}

}  // namespace

void Game::showGallery() {
  // Must come first: show takes Main::MC from the gallery's frame, and the three calls after it
  // look their clips up there.
  show(Gallery);
  showEnding();
  showRw();
  showObj();
}

void Game::showEnding() {
  Main::MC.field("tt_total").setText(std::to_string(Settings::total()));
  Main::MC.field("tt_finish").setText(std::to_string(completion()) + "%");
  fillDetails({}, false);
  for (int ending = 0; ending < Line::kEndingCount; ++ending) showBadge(ending);
  Line::arr = Value::emptyList();
}

void Game::showRw() {
  for (int character = 1; character < Settings::kCharacters; ++character) {
    portrait(character).setVisible(Settings::knowName(character));
  }
}

void Game::showObj() {
  for (int achievement = 0; achievement < kAchievements; ++achievement) {
    icon(achievement).setVisible(Settings::collectionGot(achievement));
  }
}

void Game::releaseOnGallery(Point at) {
  // The release that closes a card may lie over another portrait. Taking the flag here keeps that
  // release from opening a card again, while the details and the two buttons still answer it.
  const bool closedCard = std::exchange(cardOpened_, false);
  showDetailsAt(at);
  if (Main::MC["t_load"].hit(at)) {
    openLoadScreen();
  } else if (Main::MC["t_menu"].hit(at)) {
    show(Menu);
    Sounds::f_bgm("m_menu");
  } else if (!closedCard) {
    cardOpened_ = openCardAt(at);
  }
}

}  // namespace merrowin

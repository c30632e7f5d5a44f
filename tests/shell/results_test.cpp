/*
 * Follows a finished game through credits, score screen and gallery, and checks the records kept
 * in Settings. The fixture's finish starts a game, sets its ending and time by hand and lets the
 * play screen close it. Records survive from one finish to the next on the same player, so the
 * order of games within a test matters.
 */
#include <gmock/gmock.h>

#include "juqing/common/ren_wu_jian_jie.h"
#include "juqing/line.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/sl.h"
#include "stage/stage.h"
#include "support/player.h"
#include "world/map.h"

namespace merrowin {
namespace {

using testing::HasSubstr;

constexpr int kEscape = 2;
constexpr int kCaged = 14;
constexpr int kUnscored = 24;

class Results : public testing::Test {
 protected:
  /// Plays a game that the story ends with this ending.
  void finish(int ending, int seconds, const char* name = "阿青") {
    player.explore({.route = Line::kWarehouseRoute});
    Settings::setPlayerName(name);
    Settings::setShowTipsBox(true);
    // The clock is stopped first, or it could run on past the time set next.
    Time::stopTime();
    Time::s = seconds;
    Map::autoMove = 4;
    Line::now_ending = ending;
    Main::ending = "游戏结束";
    // Comes after the ending and the time are in place, because the game is wound up from this
    // moment; the waits then let the curtain finish.
    Main::begin = false;
    player.waitFrames(1);
    player.waitUntil([] { return !Main::waiting; });
  }

  Player player;
};

TEST_F(Results, ABadEndingLeadsThroughTheScoreScreenToTheGallery) {
  finish(kCaged, 2410);
  ASSERT_EQ(Game::zt, Game::Score);
  EXPECT_EQ(player.read("scoreList.t_ending"), "笼中鸟结局");
  // 2410 seconds are 40 minutes and 10 seconds; the score screen is checked for the minutes, the
  // gallery's card for the full time.
  EXPECT_EQ(player.read("scoreList.time_mc.m"), "40");
  EXPECT_EQ(player.read("scoreList.t_score"), "927");
  EXPECT_EQ(player.read("scoreList.t_level"), "A");
  EXPECT_FALSE(Settings::showTipsBox());

  player.click("back");
  EXPECT_TRUE(player.find("results_list.m14.mc").playing());
  EXPECT_EQ(player.find("results_list.m14.star").frame(), 4);
  EXPECT_FALSE(player.sees("results_list.m2"));
  EXPECT_EQ(player.read("tt_finish"), "2%");
  player.click("results_list.m14");
  EXPECT_EQ(player.read("info_mc.t_time"), "0：40：10");
  // An ending not yet reached is hidden, and a click on its place must open no card.
  player.clickAt(player.find("results_list.m2").stageBounds().centre());
  EXPECT_FALSE(player.sees("info_mc"));

  player.click("t_menu");
  EXPECT_TRUE(player.platform.audio.isPlaying("music/menu"));
  player.click("t_finish");
  EXPECT_TRUE(player.sees("results_list.m14"));
  // The animation marks an ending just reached, so it is gone when the gallery is opened from the
  // menu.
  EXPECT_FALSE(player.sees("results_list.m14.mc"));
}

TEST_F(Results, TheFirstCreditsMustBeWatchedToTheirEnd) {
  finish(kEscape, 600);
  ASSERT_EQ(Game::zt, Game::Credits);
  EXPECT_EQ(player.read("mc.t"), "恭喜 阿青\n\n达成“Merrowin篇结局”");
  EXPECT_EQ(Settings::total(), 1000);
  // The skip button is hidden during the first showing, and a click on its place must not cut the
  // credits short. The wait below has its own limit of 180 seconds.
  player.clickAt(player.find("t_skip").stageBounds().centre());
  player.waitUntil([&] { return player.sees("t_skip"); }, 180'000);
  EXPECT_EQ(player.read("mc.t"), "敬请待续。");
  EXPECT_EQ(player.find("mc").y(), 200);
  player.click("t_skip");
  EXPECT_EQ(player.read("scoreList.t_score"), "1000");

  // The second time the credits can be skipped at once, and the tips that finish switched on stay
  // on.
  finish(kEscape, 600);
  player.click("t_skip");
  EXPECT_EQ(Game::zt, Game::LeavingCredits);
  player.waitFrames(15);
  EXPECT_EQ(Game::zt, Game::Score);
  EXPECT_TRUE(Settings::showTipsBox()) << "only the first ending switches the tips off";
}

TEST_F(Results, TheRecordGoesToTheHigherScoreAndThenToTheShorterTime) {
  struct Case {
    const char* name;
    int seconds;
    const char* holder;
  };
  // Each begun half minute costs a point, so 595 and 580 seconds both score 988 and the shorter
  // time wins. An equal time leaves the holder in place, 700 seconds score less, and 300 seconds
  // score 998.
  for (const Case& c : {Case{"甲", 595, "甲"}, Case{"乙", 700, "甲"}, Case{"丙", 595, "甲"}, Case{"丁", 580, "丁"},
                        Case{"戊", 300, "戊"}}) {
    finish(kCaged, c.seconds, c.name);
    EXPECT_EQ(Settings::best(kCaged)->player, c.holder);
  }
  EXPECT_EQ(Settings::total(), 998);
}

TEST_F(Results, AnUnscoredEndingGoesStraightToTheGalleryAndNoEndingToTheMenu) {
  finish(kUnscored, 600);
  EXPECT_EQ(Game::zt, Game::Gallery);
  EXPECT_EQ(player.read("tt_total"), "0");
  EXPECT_EQ(player.read("tt_finish"), "1%");
  // Even without a score the ending is recorded under the player's name and counts towards the
  // percentage.
  EXPECT_EQ(Settings::best(kUnscored)->player, "阿青");

  finish(-1, 600);
  EXPECT_EQ(Game::zt, Game::Menu);
}

TEST_F(Results, ThePlayersNameIsNeverTakenForMarkup) {
  constexpr const char* kName = "<b>&lt;";
  finish(kEscape, 600, kName);
  EXPECT_THAT(player.read("mc.t"), HasSubstr(kName));
  finish(kCaged, 600, kName);
  EXPECT_EQ(player.read("scoreList.t_player"), kName);
  player.click("back");
  player.click("results_list.m14");
  EXPECT_EQ(player.read("info_mc.t_player"), kName);
}

TEST_F(Results, TheGalleryShowsAchievementsAndKnownCharacters) {
  constexpr int kLead = 9;
  player.reachMenu();
  Settings::countCollection(1);
  // Reaching the same achievement again must not raise the percentage.
  Settings::countCollection(1);
  Settings::setKnowName(kLead);
  Settings::setKnowName(Settings::kCharacters - 1);
  player.click("t_finish");
  EXPECT_EQ(player.read("tt_finish"), "1%");
  EXPECT_FALSE(player.sees("results_list.r0"));
  player.click("results_list.obj1");
  EXPECT_EQ(player.read("info_mc.t_ending"), "除恶人成就");

  // Character 9 has the face r8, one number lower. The card is opened, closed and reopened at this
  // same point.
  const Point face = player.aim("results_list.r8");
  player.clickAt(face);
  EXPECT_EQ(Game::zt, Game::Overlay);
  player.clickAt(face);
  EXPECT_EQ(Game::zt, Game::Gallery) << "the release that closes a card opens no other";
  player.clickAt(face);
  EXPECT_EQ(Game::zt, Game::Overlay);
}

TEST_F(Results, AReleaseAnywhereOnTheGalleryClosesTheCard) {
  constexpr int kLead = 9;
  player.reachMenu();
  Settings::setKnowName(kLead);
  player.click("t_finish");
  const Point face = player.aim("results_list.r8");
  // Both points lie away from the face, so closing the card does not depend on where the release
  // falls.
  for (const Point beside : {Point{40, 470}, Point{800, 250}}) {
    player.clickAt(face);
    ASSERT_NE(stage().cast().find<RenWuJianJie>(), nullptr);
    player.clickAt(beside);
    EXPECT_EQ(stage().cast().find<RenWuJianJie>(), nullptr);
    EXPECT_EQ(Game::zt, Game::Gallery);
  }
  player.click("t_menu");
  EXPECT_EQ(Game::zt, Game::Menu) << "a gallery without a card answers at once";
}

}  // namespace
}  // namespace merrowin

/*
 * Plays the game from the title to its endings with simulated clicks, then checks the screen
 * reached, the ending number and the saved record of what was won. Walkthrough supplies the steps
 * and works on the Player that each test owns. The steps must keep their order, since later ones
 * use wheel angles, key numbers and calendar lines read by earlier ones.
 */
#include <gtest/gtest.h>

#include "juqing/line.h"
#include "playthrough/warehouse.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/sl.h"

namespace merrowin {
namespace {

constexpr int kEscape = 2;
constexpr int kCaged = 14;

class Endings : public testing::TestWithParam<unsigned> {
 protected:
  // Both conditions must hold, so the record is not read while Main::waiting is still up after
  // play has ended.
  void expectEnding(int row, Game::State screen) {
    player.waitUntil([] { return Game::zt != Game::Playing && !Main::waiting; });
    EXPECT_EQ(Game::zt, screen);
    EXPECT_EQ(SL::s0()["endingGot"][row], 1);
  }

  Player player{{.seed = GetParam()}};
};

TEST_P(Endings, TheEscapeWithTheEvidenceLeadsThroughCreditsAndScoreToTheGallery) {
  Walkthrough(player).playToTheEscape();
  expectEnding(kEscape, Game::Credits);
  EXPECT_EQ(SL::s0()["collectionGot"][1], 1);

  player.waitUntil([&] { return player.sees("t_skip"); }, 300'000);
  player.click("t_skip");
  player.waitUntil([] { return Game::zt == Game::Score; });
  player.wait(8000);
  player.snapshot("score");
  player.click("back");
  EXPECT_EQ(Game::zt, Game::Gallery);
  EXPECT_GT(SL::s0()["score"][kEscape].integer(), 0);
  player.wait(3000);
  player.snapshot("gallery");
}

TEST_P(Endings, AWrongKeyEndsInTheCage) {
  Walkthrough walk(player);
  walk.getTheGoldRing();
  walk.tryAWrongKey();
  expectEnding(kCaged, Game::Score);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Endings, testing::Values(1, 2, 3, 4), testing::PrintToStringParamName());

// The other playthroughs wash the well after the ghost has left, when the gap in the wall is gone.
TEST(Ending, IsReachedWithTheWellWashedFirstAndWithoutTheEvidence) {
  Player player({.seed = 6});
  Walkthrough walk(player);
  walk.start();
  walk.mendTheMirror();
  walk.fishInTheWell();
  walk.reachTheGuardRoom();
  walk.takeTheSilverRing();
  walk.uncoverTheCalendarAtOnce();
  walk.ambushTheBoss();
  walk.readTheKeyNumbers();
  walk.freeTheOthers();
  walk.escape();
  player.waitUntil([] { return Game::zt == Game::Credits; });
  EXPECT_EQ(Line::now_ending, kEscape);
  // exposeTheGang() was left out, so the same escape leaves at 0 the entry that the full
  // walkthrough sets to 1.
  EXPECT_EQ(SL::s0()["collectionGot"][1], 0);
}

TEST(Ending, IsReachedWithARestartAndALoadAfterEveryScene) {
  Player player({.seed = 5});
  int restarts = 0;
  Walkthrough(player, [&] {
    player.saveRestartAndLoad();
    ++restarts;
  }).playToTheEscape();
  player.waitUntil([] { return Game::zt == Game::Credits; });
  EXPECT_EQ(Line::now_ending, kEscape);
  // Reaching the ending does not prove that the callback ran, so the count has to show it.
  EXPECT_GT(restarts, 30);
}

}  // namespace
}  // namespace merrowin

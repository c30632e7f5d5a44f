/*
 * Checks what the tutorial and the choice of route leave behind, such as place, party, objective
 * and the saved chapter start. One parameterised test covers the six routes, and two more cover
 * the music of route 3 and the offer to replay or skip the opening in a second game. Each test
 * owns its Player and begins with the tutorial.
 */
#include "playthrough/prologue.h"

#include <gtest/gtest.h>

#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/camera/album.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

// The first of the party is the one in play, so route 3 expects 9 and not 3.
struct Opening {
  int route;
  View view;
  std::vector<int> party;
  int objective;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Opening.
void PrintTo(const Opening& opening, std::ostream* out) { *out << "route " << opening.route; }

class Route : public testing::TestWithParam<Opening> {};

TEST_P(Route, IsReachedFromTheTitle) {
  const Opening& opening = GetParam();
  Player player;
  playTutorial(player);
  chooseRoute(player, opening.route);

  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_EQ(Room::view(), opening.view);
  EXPECT_EQ(Plot::now_ranks, opening.party);
  EXPECT_EQ(Plot::now_js, opening.party.front());
  EXPECT_EQ(Wpl::now_wpl, opening.party.front());
  EXPECT_EQ(Main::world, "过去");
  EXPECT_EQ(Main::map().aim.aim, opening.objective);
  EXPECT_TRUE(Album::p.empty());
  EXPECT_TRUE(Settings::knowName(opening.route));
  // Chapter starts lie five apart: route 1 reads number 2 and route 6 reads number 27.
  EXPECT_EQ(player.platform.store.read(SL::chapterStartName(opening.route * 5 - 3))["line_index"], opening.route);
}

INSTANTIATE_TEST_SUITE_P(Openings, Route,
                         testing::Values(Opening{1, {1, 17, 1}, {1}, 22}, Opening{2, {2, 22, 2}, {2}, 8},
                                         Opening{3, {10, 201, 3}, {9, 3}, 2}, Opening{4, {4, 43, 1}, {4}, 23},
                                         Opening{5, {5, 52, 1}, {5}, 24}, Opening{6, {6, 65, 2}, {6}, 25}));

TEST(Prologue, TheWarehouseOpeningBeatsOnUntilThePairJoinsUp) {
  Player player;
  playTutorial(player);
  player.click("mc.r.pic.p3");
  std::vector<std::string> music{Sounds::musicKey()};
  for (int clicks = 0; Plot::now_plot != -1 && clicks < 1000; ++clicks) {
    player.clickAt({300, 490});
    // The scene is tested again after the click, so music that starts once it has ended is left
    // out. Comparing with the last entry records changes, not one entry a click.
    if (Plot::now_plot != -1 && Sounds::musicKey() != music.back()) music.push_back(Sounds::musicKey());
  }
  EXPECT_EQ(music, (std::vector<std::string>{"clear", "m_心跳声", "m_高兴2"}));
}

TEST(Prologue, ASecondGameMaySkipIt) {
  Player player;
  playTutorial(player);
  chooseRoute(player, 5);

  player.restart();
  player.startGame();
  player.playScene();
  player.choose("继续开场剧情");
  EXPECT_TRUE(Room::at(1, 1));

  player.restart();
  player.startGame();
  player.playScene();
  player.choose("跳过开场剧情");
  EXPECT_TRUE(Main::door().isOpen(212));
  EXPECT_TRUE(Wpl::f_get(items::kMasterKey));
  EXPECT_FALSE(Wpl::f_get(items::kPoleStarBadge));
  chooseRoute(player, 3);
  EXPECT_EQ(Line::index, 3);
}

}  // namespace
}  // namespace merrowin

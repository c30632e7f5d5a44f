/*
 * Checks how a plot slot, a scene and the route select the current objective, and how its banner
 * behaves. The fixture puts a player in free exploration, and the tests then call the tracker
 * directly and let frames pass for the banner to follow.
 */
#include "world/aim.h"

#include <gtest/gtest.h>

#include "juqing/line.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/map.h"
#include "world/new_mission.h"

namespace merrowin {
namespace {

class Objectives : public testing::Test {
 protected:
  Objectives() { player.explore({.route = 0, .room = 201}); }

  static Aim& tracker() { return Main::map().aim; }

  Player player;
};

TEST_F(Objectives, FollowTheSceneAndTheRoute) {
  ASSERT_EQ(std::ssize(Aim::tt), Aim::kCount);
  struct Case {
    int route;
    int plot;
    int scene;
    int aim;
  };
  // The route matters: slot 4, scene 29 gives objective 17 on route 2 but none on route 3.
  const Case cases[] = {{0, 0, 7, 0},    {0, 0, 12, 1},   {2, 0, 2, 8},           {3, 0, 3, 2},
                        {2, 4, 29, 17},  {3, 36, 33, 20}, {3, 4, 29, Aim::kNone}, {3, 36, 2, Aim::kNone},
                        {1, 11, 28, 11}, {6, 61, 13, 9},  {6, 61, 28, Aim::kNone}};
  for (const auto& [route, plot, scene, aim] : cases) {
    Line::index = route;
    // Cleared for each case, so an objective left by the previous one cannot pass for a result.
    tracker().aim = Aim::kNone;
    tracker().f_newAim(plot, scene);
    EXPECT_EQ(tracker().aim, aim) << "route " << route << " slot " << plot << " scene " << scene;
  }
}

TEST_F(Objectives, AreAnnouncedOnceWhenThePlayerIsFree) {
  Main::zt = Main::Locked;
  tracker().f_newAim(36, 1);
  // Two objectives arrive while the player is locked, yet a single announcement is expected once
  // the player is free.
  tracker().f_newAim(36, 33);
  player.waitFrames(3);
  EXPECT_FALSE(NewMission::mc());

  Main::zt = Main::Exploring;
  player.waitFrames(2);
  EXPECT_EQ(player.message(), "新任务：救出小胖");
  EXPECT_TRUE(Player::shown(NewMission::mc()));
  player.snapshot("new-objective");

  // Empties the message bar, so that a repeated announcement would show. Locking then hides the
  // banner, and freeing the player brings it back while the bar stays empty.
  Main::say("");
  Main::zt = Main::Locked;
  player.waitFrames(1);
  EXPECT_FALSE(Player::shown(NewMission::mc()));
  Main::zt = Main::Exploring;
  player.waitFrames(2);
  EXPECT_TRUE(Player::shown(NewMission::mc()));
  EXPECT_EQ(player.message(), "");
}

TEST_F(Objectives, OpenTheBigMapFromTheirBanner) {
  tracker().f_newAim(36, 33);
  player.waitFrames(1);
  player.click(NewMission::mc());
  EXPECT_EQ(Main::zt, Main::BigMap);
  EXPECT_EQ(player.read("map.t_aim"), "当前任务：寻找线索，设法救出小胖。");
  // Opening the map also removes the banner, rather than just hiding it.
  EXPECT_FALSE(NewMission::mc());
}

}  // namespace
}  // namespace merrowin

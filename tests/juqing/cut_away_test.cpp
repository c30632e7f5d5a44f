/*
 * Plays film-like interruptions: a cut-away to another room, a film with captions, a jolt and a
 * shake of the view. The tests start them either directly or from a scene, then let time pass
 * until the game state or the view shows that they have finished. A cut-away locks the game while
 * it runs and is responsible for unlocking it.
 */
#include "juqing/movie/change.h"
#include "juqing/movie/effects.h"
#include "juqing/rehearsal.h"
#include "miti/miti.h"
#include "world/map.h"

namespace merrowin {
namespace {

using namespace screenplay;
using CutAway = Rehearsal;

TEST_F(CutAway, ShowsThePlaceAndComesBackToFreeExploration) {
  Main::zt = Main::CloseUp;
  Main::miti(111).zt = 1;
  Change::start(111);
  player.waitUntil([] { return Room::at(206, 1); });
  EXPECT_EQ(player.message(), "水阀开启……");
  click();
  EXPECT_EQ(player.message(), "水阀开启……");

  player.waitUntil([] { return Main::zt != Main::Locked; });
  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_TRUE(Room::at(201, 3));
  // A room shown by the cut-away does not count as visited, and the trip costs no stamina.
  EXPECT_FALSE(Main::map().visited(206));
  EXPECT_EQ(Plot::power[Lead], 50);
  EXPECT_TRUE(autosaved());
}

TEST_F(CutAway, OutlastingItsSceneItSavesAndUnlocksInItsPlace) {
  open({tell("一")});
  step();
  Change::start(42);
  // The scene ends while the cut-away is still running, so saving and unlocking must wait for the
  // latter.
  script->end();
  player.wait(500);
  EXPECT_EQ(Main::zt, Main::Locked);
  EXPECT_FALSE(autosaved());
  player.waitUntil([] { return Main::zt == Main::Exploring; }, 5000);
  EXPECT_TRUE(autosaved());
}

TEST_F(CutAway, StopsAtEachCaptionUntilItIsTypedAndClicked) {
  open({movie(entry::Film::Dandelion), tell("之后")});
  click();
  player.waitUntil([this] { return !line().empty(); });
  click();
  player.wait(3000);
  EXPECT_EQ(line(), "???：医生，你看，起风了。");

  int captions = 0;
  // The counter rises only while the film is unfinished, so it ends as the number of clicks made;
  // 30 stops a film that does not finish.
  while (Plot::zt != Plot::State::Ready && ++captions < 30) {
    click();
    player.waitUntil([this] { return player.sees("textEnd"); });
  }
  EXPECT_EQ(captions, 17);
  EXPECT_EQ(player.find("jq.pic").label(), "黑幕");
  step();
  EXPECT_EQ(player.message(), "之后");
}

TEST_F(CutAway, RunsThroughInFastForward) {
  Main::kj = true;
  open({movie(entry::Film::Dandelion)});
  player.click("/mc.kuaiJin");
  player.waitUntil([] { return Main::zt == Main::Exploring; }, 7500);
  EXPECT_FALSE(player.sees("textEnd"));
}

TEST_F(CutAway, AJoltCostsStaminaOnlyInFreeExploration) {
  for (const auto state : {Main::CloseUp, Main::Exploring}) {
    Main::zt = state;
    Rock::start();
    player.wait(40);
    EXPECT_EQ(Main::view().y(), 20);
    player.wait(100);
    EXPECT_EQ(Main::view().y(), 0);
  }
  // Two jolts took only 0.1 from 50, the share of the one in free exploration.
  EXPECT_EQ(Plot::power[Lead], 49.9);
}

TEST_F(CutAway, AShakeTurnsAtItsLimitsAndSettles) {
  open({entry::Bounce{.clip = "mc.r", .reversals = 2, .bottom = 10, .top = -6, .speed = 4, .period = 50}});
  click();
  std::vector<double> path{0};
  player.waitUntil([&] {
    if (Main::view().y() != path.back()) path.push_back(Main::view().y());
    return Plot::zt == Plot::State::Ready;
  });
  // Steps of 4 are cut off at the limits: 8 goes to 10, not 12, and turns. After the second turn
  // at -6 the view passes -2 and stops at 0 instead of overshooting to 2.
  EXPECT_EQ(path, (std::vector<double>{0, 4, 8, 10, 6, 2, -2, -6, -2, 0}));
}

}  // namespace
}  // namespace merrowin

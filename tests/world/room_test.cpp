/*
 * Tests what follows from being in a room: turning between its cameras, its title, the toll on the
 * party, its music and tint, and previews of it. Most tests either use arrows and hotspots on the
 * screen or set the view and call `turn`, which redraws the room and settles what entering it
 * costs. The view, the world and the characters' condition are shared static state, so a test sets
 * what it depends on before it redraws. The expected costs add up from one step to the next.
 */
#include "world/room.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "support/player.h"
#include "world/dates.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

class Rooms : public testing::Test {
 protected:
  Rooms() { player.explore({.route = 0, .room = 201}); }

  // Goes to camera 1 of a room without using a door, so that `turn` alone decides what the entry
  // costs and marks.
  static void enter(int room, const Room::Redraw& how = {}) {
    Room::setView({floorOf(room), room, 1});
    Main::room().turn(how);
  }

  Player player;
};

TEST_F(Rooms, TurnByArrowsAndHotspots) {
  player.standIn(204, 1);
  EXPECT_FALSE(player.pointOn(player.find("fx.f1")));
  player.click("fx.f3");
  EXPECT_EQ(Room::cam, 5);
  player.click("fx.f4");
  player.click("mc.r.h1");
  EXPECT_EQ(Room::cam, 4);
  // Camera 4 was entered through a hotspot, and `s_cam` holds the camera to go back to. The arrow
  // `fx.f1` then leads there.
  EXPECT_EQ(Room::s_cam, 1);
  EXPECT_FALSE(player.pointOn(player.find("fx.f3")));
  player.click("fx.f1");
  EXPECT_EQ(Room::cam, 1);
  // One for each of the four clicks, whether on an arrow or a hotspot.
  EXPECT_EQ(player.platform.audio.timesStarted("sounds/turn"), 4);
}

TEST_F(Rooms, LeadBackToWhereOneCameFrom) {
  // Camera 3 of room 51 can be reached from both 1 and 2, so its way back cannot be one fixed
  // camera.
  for (const int cam : {1, 2}) {
    player.standIn(51, cam);
    player.click("fx.f1");
    ASSERT_EQ(Room::cam, 3);
    player.click("fx.f1");
    EXPECT_EQ(Room::cam, cam);
  }
}

TEST_F(Rooms, LeadElsewhereInAnotherWorld) {
  struct Case {
    std::string_view world;
    int room;
    const char* part;
    int cam;
  };
  // The same arrow in room 25 leads to camera 4 in one world and to camera 5 in another.
  for (const Case& c : {Case{worlds::kNormal, 25, "fx.f1", 4}, Case{worlds::kNightmare, 117, "mc.r.h3", 6},
                        Case{worlds::kPast, 25, "fx.f1", 5}}) {
    Main::world = c.world;
    player.standIn(c.room, 1);
    player.click(c.part);
    EXPECT_EQ(Room::cam, c.cam) << c.world << " room " << c.room;
  }
}

TEST_F(Rooms, KeepADarkTelevisionOutOfReach) {
  player.standIn(23, 3);
  Main::miti(27).zt = -1;
  player.click("mc.r.h1");
  EXPECT_EQ(Room::cam, 3);
  // The view is not redrawn in between, so the hotspot has to look at the puzzle's state when it
  // is clicked.
  Main::miti(27).zt = 0;
  player.click("mc.r.h1");
  EXPECT_EQ(Room::cam, 4);
}

TEST_F(Rooms, AreTitledWithTheViewpoint) {
  // Counts the filled titles, so that a title lost from the table or added to it is noticed.
  EXPECT_EQ(std::ranges::count_if(Room::tt, [](std::string_view title) { return !title.empty(); }), 111);
  EXPECT_EQ(Room::tt[93], "医院●手术室");
  // Viewpoint 9 adds a label to the title of room 201, while 0 and 7 leave it bare.
  for (const auto& [viewpoint, label] : {std::pair{0, ""}, {7, ""}, {9, "【殷颉视角】"}}) {
    Plot::now_js = viewpoint;
    Main::room().turn();
    EXPECT_EQ(player.read("mc.t_room"), std::string("废弃仓库●1号仓") + label);
  }
}

TEST_F(Rooms, ChargeThePartyOnlyForWalkingIn) {
  Plot::f_addMan({cast::Annie, cast::Linglong});
  Plot::power[cast::Annie] = Plot::power[cast::Linglong] = 50;
  // Four entries that must cost nothing: one that leaves the map unmarked, one that spares the
  // party, one during loading, and one into the room where the player already is.
  enter(202, {.markMap = false});
  EXPECT_FALSE(Main::map().visited(202));
  enter(203, {.costTeam = false});
  SL::loadingStatus = true;
  enter(204);
  SL::loadingStatus = false;
  // The view was already set to room 204 while loading, so this is a redraw and no entry.
  enter(204);
  EXPECT_EQ(Plot::power[cast::Linglong], 50);

  enter(205);
  // One room costs Annie 0.1 and Linglong 0.4 of their stamina, and Linglong gains 4 pain.
  EXPECT_DOUBLE_EQ(Plot::power[cast::Annie], 49.9);
  EXPECT_DOUBLE_EQ(Plot::power[cast::Linglong], 49.6);
  EXPECT_EQ(Plot::pain[cast::Linglong], 4);
  enter(151);
  // Room 151 hurts twice as much as room 205: 4 and 8 make 12.
  EXPECT_EQ(Plot::pain[cast::Linglong], 12);
  enter(16);
  Main::room().turn();
  EXPECT_EQ(Plot::pain[cast::Linglong], 16) << "a redraw of the same view enters nothing";
  player.click("mc.r.d53");
  player.waitUntil([] { return Main::zt == Main::Exploring; });
  EXPECT_TRUE(Room::at(16, 1));
  EXPECT_EQ(Plot::pain[cast::Linglong], 20) << "the stairs of room 16 lead into room 16";
}

TEST_F(Rooms, ArePreviewedWithoutBeingEntered) {
  // Kept to show later that `turn` has put the real screen back after drawing elsewhere.
  const Clip screen = Main::MC;
  const Clip preview = screen.addGroup();
  // The preview needs a scene of its own under the name `mc`, as the lookups below expect.
  preview.add("ui/scene", "mc");
  Main::room().turn({.preview = preview, .pRoom = 203, .pCam = 2});
  EXPECT_TRUE(preview.find("mc.r.d313"));
  // A preview draws the room and its doors but leaves the title blank.
  EXPECT_TRUE(preview.field("mc.t_room").empty());
  EXPECT_FALSE(Main::map().visited(203));
  EXPECT_EQ(Main::MC, screen);
  EXPECT_EQ(Room::view(), (View{10, 201, 1}));
  EXPECT_EQ(Main::scene().frame(), 201);
}

TEST_F(Rooms, HaveTheMusicAndTintOfTheirWorld) {
  using namespace worlds;
  struct Case {
    std::string_view world;
    int room;
    std::string_view date;
    std::string_view music;
    double wash;
    // Stays at 1 unless a case says otherwise, as the first kZhe case does.
    double flashlight = 1;
  };
  const Case cases[] = {
      {kNormal, 1, "", "m_bgm", 0.2},
      {kNormal, 115, "", "clear", 0.2},
      {kNormal, 117, "", "m_恐怖", 0.2},
      {kNormal, 92, "", "m_bgm2", 0.2},
      {kPast, 55, "20000000", "m_bgm2", 0.3},
      {kPast, 17, dates::kTragedy, "m_恐怖", 0.4},
      {kPast, 17, dates::kBirthdays.back(), "m_生命之歌", 0.3},
      {kNightmare, 55, "", "m_bgm3", 0.5},
      {kZhe, 55, "", "m_诡异", 0.2, 0},
      {kZhe, 57, "", "m_风声2", 0},
  };
  const Clip xg = Main::MC["xg"];
  const Clip xg2 = Main::scene()["xg2"];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.world) + " room " + std::to_string(c.room));
    Main::world = c.world;
    // Set directly, without a redraw, so the two calls below are tested by themselves.
    Room::room = c.room;
    // The date is read from puzzle 52. For room 17 in kPast it decides the outcome: one date gives
    // a wash of 0.4 and the other 0.3, each with its own music.
    Main::miti(52).re = Value{c.date};
    Room::bgm();
    Room::showWorld(xg, xg2);
    EXPECT_EQ(Sounds::musicKey(), c.music);
    EXPECT_EQ(xg.alpha(), c.wash);
    EXPECT_EQ(xg2.alpha(), c.flashlight);
  }
}

TEST_F(Rooms, LeaveTheAmbienceAloneWhereAPuzzlePlaysIt) {
  // The order matters, as nothing is reset in between: the storm begun in room 94 must last
  // through 153 and 125, and room 93 must end it.
  for (const auto& [room, storming] : {std::pair{94, true}, {153, true}, {125, true}, {93, false}}) {
    Room::room = room;
    Room::bgm();
    EXPECT_EQ(player.platform.audio.isPlaying("sounds/storm"), storming) << "room " << room;
  }
}

TEST_F(Rooms, LetGasDriftWithoutClearing) {
  const Clip gas = Main::view().add("ui/overlays/gas");
  player.waitFrames(3);
  // The overlay rests on frame 1 until it is told to play.
  EXPECT_EQ(gas.frame(), 1);
  gas.gotoAndPlay(2);
  // Two full lengths make sure that the animation wraps at least once. It must go back to a later
  // frame than the first, on which it would rest again.
  for (int frame = 0; frame < 2 * gas.frameCount(); ++frame) {
    player.waitFrames(1);
    ASSERT_GT(gas.frame(), 1);
  }
  EXPECT_TRUE(gas.playing());
}

}  // namespace
}  // namespace merrowin

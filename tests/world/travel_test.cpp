/*
 * Sends the player to a visited room from the big map and follows the journey to its end. With the
 * path shown, the player walks through every view on the way; otherwise the screen goes black and
 * the player jumps. Both ways charge the party for the rooms passed. Doors, visited marks and
 * barred rooms decide whether there is a path, so they are set before the map opens.
 */
#include <vector>

#include "item/item.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/play_time.h"
#include "sl/settings.h"
#include "world/door.h"
#include "world/map_reader.h"
#include "world/move_ai.h"
#include "world/travel_prompts.h"

namespace merrowin {
namespace {

class Travel : public MapReader {
 protected:
  /// Annie stands in her bedroom, and has been as far as the corridor.
  void standInHotel() {
    player.explore({.route = 2, .room = 22, .cam = 2});
    Main::door().openPassage(61);
    // The map offers a journey to visited rooms only, so a destination must be marked before
    // `setOutFor`.
    visit({24, 25});
  }

  void setOutFor(int destination) {
    openMap();
    player.clickAt(room(destination));
    player.click("map.go");
  }

  /// Each view of the journey once, as room * 10 + camera.
  std::vector<int> followJourney() {
    std::vector<int> views;
    player.waitUntil([&] {
      // Room 22 with camera 2 becomes 222. A view is recorded when it differs from the last one,
      // however many frames it lasts.
      const int view = Room::room * 10 + Room::cam;
      if (views.empty() || views.back() != view) views.push_back(view);
      const bool running = Move_Ai::zt == Move_Ai::State::Running;
      // Checked at every poll: play time stands still during a journey, and the player has control
      // exactly when none is running.
      EXPECT_EQ(Time::running(), !running);
      EXPECT_EQ(Main::zt == Main::Exploring, !running);
      return !running;
    });
    return views;
  }
};

TEST_F(Travel, WalksFromDoorToDoor) {
  standInHotel();
  Settings::setShowPath(true);
  const double stamina = Plot::power[cast::Annie];
  setOutFor(25);
  // Turns from camera 2 to the door at camera 1, crosses room 24 from camera 2 to camera 1 and
  // arrives in room 25.
  EXPECT_EQ(followJourney(), (std::vector{222, 221, 242, 241, 251}));
  EXPECT_EQ(player.message(), "已抵达目的地");
  // Two rooms were entered, 24 and 25, at 0.1 each.
  EXPECT_NEAR(Plot::power[cast::Annie], stamina - 0.2, 1e-9);
  EXPECT_EQ(Map::autoMove, 1);
}

TEST_F(Travel, JumpsBehindTheFadeAndPaysForEveryRoom) {
  player.explore({.route = 6, .room = 65, .cam = 2});
  for (const int door : {91, 93}) Main::door().openPassage(door);
  // Not on the way to room 62. It is opened to show that the journey puts it back to Identity.
  Main::door().openPassage(185);
  visit({66, 61, 62});
  const double stamina = Plot::power[cast::Linglong];
  const double pain = Plot::pain[cast::Linglong];

  setOutFor(62);
  player.waitUntil([] { return Room::room == 62; });
  EXPECT_EQ(player.find("black.bg").alpha(), 1) << "the jump is not seen";
  // The walk through the other rooms is not shown, so the destination is the one view left to
  // record.
  EXPECT_EQ(followJourney(), std::vector{621});
  EXPECT_EQ(player.message(), "已抵达目的地。");
  // Rooms 66, 61 and 62 are charged although they were jumped: 3 times 0.4 stamina and 3 times 4
  // pain.
  EXPECT_NEAR(Plot::power[cast::Linglong], stamina - 3 * 0.4, 1e-9);
  EXPECT_EQ(Plot::pain[cast::Linglong], pain + 3 * 4);
  EXPECT_EQ(Main::door().state(185), DoorState::Identity) << "card locks snap shut";
  EXPECT_EQ(Main::door().zt[91], 0) << "no door was crossed";
  player.waitFrames(2);
  EXPECT_FALSE(player.sees("black.bg"));
}

TEST_F(Travel, PassesAnIdentityDoorWithItsOwnerOrItsCard) {
  struct Case {
    int route;
    std::vector<int> items;
    bool passes;
  };
  // Route 2 passes with no card at all, while route 4 depends on which card is carried.
  for (const auto& [route, items, passes] : {Case{2, {}, true}, Case{4, {12}, true}, Case{4, {13}, false}}) {
    SCOPED_TRACE(route);
    player.explore({.route = route, .room = 121, .items = items});
    Settings::setShowPath(true);
    visit({122});
    setOutFor(122);
    if (passes) player.waitUntil([&] { return player.message() == "验证通过，门锁解除。"; }, 2000);
    // Gives the journey time to end, and in the refused case shows that the player stays put.
    player.wait(3000);
    EXPECT_EQ(Room::room, passes ? 122 : 121);
  }
}

TEST_F(Travel, WithoutAWaySaysSoAndCountsNothing) {
  standInHotel();
  // Bars room 24, which lies between the bedroom and the corridor.
  Main::map().plot[24] = 1;
  setOutFor(25);
  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_EQ(Room::room, 22);
  EXPECT_EQ(Map::autoMove, 0);
  EXPECT_TRUE(Time::running());
  // The first click brings up the message and the second clears it.
  for (const char* message : {"无法传送到该区域，路径中存在阻碍或重要剧情。", ""}) {
    player.clickAt({450, 25});
    EXPECT_EQ(player.message(), message);
  }
}

TEST_F(Travel, IsRefusedInThePrologueAndInGreatPain) {
  player.explore({.route = 0, .room = 2});
  visit({1});
  setOutFor(1);
  EXPECT_TRUE(player.sees("/mc.refusal"));

  standInHotel();
  // The limit lies between 98 and 99. A refusal leaves the map open with its button, so the second
  // attempt can press it again without a new choice of room.
  Plot::pain[cast::Linglong] = 99;
  setOutFor(25);
  player.snapshot("refusal");
  EXPECT_TRUE(player.sees("/mc.refusal") && player.sees("map.go.mc"));
  EXPECT_EQ(Main::zt, Main::BigMap);
  EXPECT_EQ(Map::autoMove, 0);

  Plot::pain[cast::Linglong] = 98;
  player.click("map.go");
  EXPECT_FALSE(player.sees("/mc.refusal"));
  EXPECT_EQ(followJourney().back(), 251);
}

TEST_F(Travel, ByTheLoneButtonIsNotCounted) {
  standInHotel();
  openMap();
  // Places a separate button for room 25 on the map. It starts the same journey as the map's own
  // button, but leaves `autoMove` at 0 and is gone afterwards.
  Main::cast().spawn<MapMoveBtn>(25, room(25));
  player.click("go");
  EXPECT_EQ(followJourney().back(), 251);
  EXPECT_EQ(Map::autoMove, 0);
  EXPECT_FALSE(player.find("go"));
}

}  // namespace
}  // namespace merrowin

/*
 * Tests what changes when a redraw finds another world in Main::world. The fixture starts on route
 * 0 in room 201; enter() sets the route, the part and the world and then redraws the room, and
 * that redraw makes the switch. Doors, items, map and bag are compared before and after it, and
 * going back to kNormal has to return what was replaced. All of this is state shared by the whole
 * game, so what is set before enter() is what the switch sees.
 */
#include "world/worlds.h"

#include <gtest/gtest.h>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/dates.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

using enum DoorState;
using namespace worlds;

class Worlds : public testing::Test {
 protected:
  Worlds() { player.explore({.route = 0, .room = 201}); }

  static void enter(std::string_view world, int route) {
    Line::index = route;
    Line::part = Line::kChapterPart;
    Main::world = world;
    Main::room().turn();
    // Checked after each switch: what Miti 57 holds must still fit the shape it is saved in.
    const Miti& keeper = Main::miti(57);
    EXPECT_TRUE(keeper.savedShape().re.fits(keeper.re) && keeper.savedShape().re_arr.fits(keeper.re_arr));
  }

  // The first two characters become the single entry 20 whatever they are, and the others one
  // entry each: "2015" gives 20, 1, 5. The date must hold digits only, and substr() throws if it
  // is shorter than two.
  static void dial(std::string_view date) {
    Value& digits = Main::miti(52).re = Value{20};
    for (const char digit : date.substr(2)) digits.push(digit - '0');
  }

  static int keyOf(int door) { return Main::door().d[door].key.number(); }

  Player player;
};

TEST_F(Worlds, ThePastHasItsOwnDoorsItemsAndMap) {
  EXPECT_TRUE(Main::item(151).hide);
  // The switch happens in room 202, so the map of the past has 202 marked but not 201, where the
  // fixture began.
  player.standIn(202, 1);
  enter(kPast, 2);
  const Door& doors = Main::door();
  EXPECT_EQ(doors.state(43), Identity);
  EXPECT_EQ(doors.state(44), Bolted);
  EXPECT_EQ(doors.state(150), LockFault);
  EXPECT_EQ(keyOf(135), 0);
  EXPECT_EQ(keyOf(48), 8);
  EXPECT_FALSE(Main::item(151).hide);
  EXPECT_TRUE(Main::item(13).hide);
  EXPECT_FALSE(Main::map().visited(201));
  EXPECT_TRUE(Main::map().visited(202));
}

TEST_F(Worlds, GiveBackWhatTheyReplaced) {
  struct Case {
    std::string_view world;
    int route;
    bool takesBag;
  };
  for (const auto& [world, route, takesBag] : {Case{kPast, 1, false}, Case{kPast, 4, true}, Case{kNightmare, 1, true},
                                               Case{kNightmare, 2, true}, Case{kCai, 5, false}}) {
    SCOPED_TRACE(std::string(world) + " on route " + std::to_string(route));
    Wpl::set_rw(route, {items::kNote, items::kPistol});
    Main::door().openPassage(45);
    Main::map().room[33] = 1;
    // These three are copies, taken before the switch; references would change along with the game
    // and compare equal to themselves.
    const Wpl::Bag bag = Wpl::rw_get[route];
    const auto doors = Main::door().d;
    const auto marks = Main::map().room;

    enter(world, route);
    // All cells free means an empty bag. On route 1 the past leaves the bag alone, on route 4 it
    // empties it.
    EXPECT_EQ(Wpl::freeCells(Wpl::rw_get[route]) == Wpl::kCells, takesBag);
    enter(kNormal, route);
    EXPECT_EQ(Wpl::rw_get[route], bag);
    EXPECT_EQ(Main::door().d, doors);
    EXPECT_EQ(Main::map().room, marks);
  }
}

TEST_F(Worlds, ReadTheDateOnlyAtTheSwitch) {
  // Goes through kNormal first, so that entering the past is a real switch, and dials in between,
  // so that the switch finds the new date.
  const auto enterOn = [](std::string_view date) {
    enter(kNormal, 1);
    dial(date);
    enter(kPast, 1);
  };
  enterOn(dates::kKey);
  EXPECT_EQ(keyOf(45), 81);
  dial(dates::kPassage);
  // Already in the past, so this redraw is no switch and door 49 stays shut although the passage's
  // date is dialled.
  Main::room().turn();
  EXPECT_FALSE(Main::door().isOpen(49));

  enterOn(dates::kPassage);
  EXPECT_TRUE(Main::door().isOpen(49));
  EXPECT_EQ(keyOf(45), 0);

  Main::miti(48).re = 2;
  enterOn(dates::kVariants[0]);
  EXPECT_EQ(keyOf(41), 87);
  enterOn(dates::kVariants[1]);
  EXPECT_EQ(keyOf(41), 0);
}

TEST_F(Worlds, ShowSomeHotspotsOnly) {
  struct Case {
    int room;
    const char* hotspot;
    bool now;
    bool inThePast;
  };
  for (const Case& c :
       {Case{12, "mc.r.h1", true, false}, Case{26, "mc.r.h4", false, true}, Case{117, "mc.r.h3", false, false}}) {
    player.standIn(c.room, 1);
    // Makes sure that the clip exists, so that an expected false means a hidden hotspot and not a
    // wrong name.
    ASSERT_TRUE(player.find(c.hotspot)) << "room " << c.room;
    enter(kNormal, 2);
    EXPECT_EQ(player.sees(c.hotspot), c.now) << "room " << c.room;
    enter(kPast, 2);
    EXPECT_EQ(player.sees(c.hotspot), c.inThePast) << "room " << c.room;
  }
}

TEST_F(Worlds, RouteRulesWaitForTheBoulder) {
  Line::part = Line::kChapterPart;
  Line::index = 2;
  Door& doors = Main::door();
  doors.openPassage(175);
  player.waitFrames(2);
  EXPECT_TRUE(doors.isOpen(175));

  // Nothing is redrawn by hand from here on: the rules take effect as frames pass. Until this is
  // set, door 175 stays open on route 2; one frame later the route's doors are set, and a change
  // of Line::index alone brings in those of route 6.
  Main::miti(97).zt = 1;
  player.waitFrames(1);
  EXPECT_EQ(doors.state(176), Identity);
  EXPECT_FALSE(doors.isOpen(189));
  Line::index = 6;
  player.waitFrames(1);
  EXPECT_TRUE(doors.isOpen(190) && doors.isOpen(142));
  EXPECT_EQ(Main::miti(103).zt, 1);
}

}  // namespace
}  // namespace merrowin

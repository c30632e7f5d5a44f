/*
 * Drives the game through a simulated Player and checks the scenery that opens, closes or changes
 * rooms. Each test starts with explore(), which sets the room, and where needed the route, camera,
 * items and world; it then clicks clips by path and reads the outcome from messages, clip frames,
 * the bag, door states or the objects' own values. Several tests write those values straight into
 * Main, to skip the play that would normally lead there. Many finish with saveRestartAndLoad(), so
 * that what they check afterwards must come from the save. Clicks that start an animation need a
 * settle() or playScene() before the next step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "miti/scenery/star_circles.h"
#include "shell/main_screen.h"
#include "support/base/folders.h"
#include "support/player.h"
#include "world/dates.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

// Waits until Main::inRoom() holds. Steps that take the game out of its room state call this
// first, since a click made too early would meet another state.
void settle(Player& player) {
  player.waitUntil([] { return Main::inRoom(); });
}

/// Turns the time door's wheels to YYMMDD and pulls its lever.
void dial(Player& player, std::string_view day) {
  // The same picture is clicked before the wheels are turned and again afterwards; the second
  // click submits the day.
  player.click("mc.r.m52.pic");
  for (int wheel = 1; wheel <= 6; ++wheel) {
    // Each wheel is clicked until its text equals its digit, so "360229" leaves wheel 1 on 3 and
    // wheel 6 on 9. The day must have six digits: with five, the last wheel would be compared with
    // an empty string and the loop would not end.
    const std::string field = "mc.r.m52.t" + std::to_string(wheel);
    while (player.read(field) != day.substr(wheel - 1, 1)) player.click(field);
  }
  player.snapshot("time-door");
  player.click("mc.r.m52.pic");
  settle(player);
}

TEST(TimeDoor, TakesOnlyRealDaysWithinItsRange) {
  Player player;
  player.explore({.room = 18, .cam = 2});
  // The pairs sit on the edges of what is accepted. 2036 is a leap year and 2037 is not, September
  // has no 31st but October has, and month 13 and day 00 do not exist. The first days of 2034 and
  // 2046 are real but refused, which shows the range. 000000 is no real day, yet it is taken.
  const std::pair<std::string, bool> days[] = {{"360229", true},  {"370229", false}, {"410931", false},
                                               {"411031", true},  {"340101", false}, {"460101", false},
                                               {"401301", false}, {"400100", false}, {"000000", true}};
  for (const auto& [day, accepted] : days) {
    // A refused day must leave the earlier one in force. After 360229 is taken, dialling 370229
    // still has to answer 20360229.
    const std::string before = dates::dialled();
    dial(player, day);
    EXPECT_EQ(dates::dialled(), accepted ? "20" + day : before);
  }
  // The constants in dates carry the century, while the door has six wheels, so the first two
  // digits are cut off.
  dial(player, dates::kPassage.substr(2));
  player.saveRestartAndLoad();
  EXPECT_EQ(dates::dialled(), dates::kPassage);
  EXPECT_EQ(player.read("mc.r.m52.t6"), "5");
}

// The days come from the same lists that the game uses, so a day added to kBirthdays or kVariants
// is tried here too. One that lies outside the door's range would fail, because dialled() would
// keep the previous day.
TEST(TimeDoor, ReachesEveryDayOnWhichThePastDiffers) {
  Player player;
  player.explore({.room = 18, .cam = 2});
  std::vector<std::string_view> days{dates::kTragedy, dates::kCardKey, dates::kKey, dates::kPassage};
  days.insert(days.end(), dates::kBirthdays.begin(), dates::kBirthdays.end());
  days.insert(days.end(), dates::kVariants.begin(), dates::kVariants.end());
  for (const std::string_view day : days) {
    dial(player, day.substr(2));
    EXPECT_EQ(dates::dialled(), day);
  }
}

TEST(TimeDoor, SleepsInThePast) {
  Player player;
  player.explore({.route = 1, .room = 18, .cam = 2});
  player.click("mc.r.m52.pic");
  // On this route the click that otherwise begins the dialling has no effect on the picture, which
  // stays on its first frame.
  EXPECT_EQ(player.find("mc.r.m52").frame(), 1);
}

TEST(StarCircles, OneDollPartFillsThemAllAndUncoversTheDoors) {
  Player player;
  player.explore({.room = 35, .cam = 2, .items = {102}});
  player.click("mc.r.s_m1");
  // The clicks below are meant for the circle as seen from camera 3, so the test stops here if the
  // first click has not led there.
  ASSERT_EQ(Room::cam, 3);
  player.click("mc.r.m1");
  EXPECT_EQ(player.message(), "无法通过，似乎还缺少点什么……");
  player.snapshot("circle-active");
  player.select(102);
  player.click("mc.r.m1");
  EXPECT_FALSE(Wpl::f_get(102));
  player.saveRestartAndLoad();
  // The part was put into the circle of room 35, but the look is checked in room 54 and after a
  // reload. The filled state is therefore shared between the circles and saved with them.
  player.standIn(54, 3);
  player.snapshot("circle-filled");
  EXPECT_EQ(player.find("mc.r.m1.mc.pic").frame(), 11);
  EXPECT_TRUE(player.pointOn(Door::clip(259)));
}

TEST(StarCircles, TheMansionsTakesTheNoteOnceTheCandleHasBurntIt) {
  Player player;
  player.explore({.route = 5, .room = 55, .items = {items::kNote}, .world = worlds::kNormal});
  player.click("mc.r.t_m1");
  player.playScene();
  player.select(items::kNote);
  player.click("mc.r.t_m1");
  // The click leaves the note as the item being examined. The two calls below then finish that
  // step directly, without going through the bag's own controls.
  EXPECT_EQ(Wpl::ck_item, items::kNote);
  Wpl::sub_now_item();
  Wpl::f_ck();
  settle(player);
  player.standIn(54, 3);
  player.click("mc.r.m1");
  player.playScene();
  player.select(items::kNote);
  player.click("mc.r.m1");
  EXPECT_EQ(player.message(), "法阵被激活了……");
  // The burnt note is used on a circle in another room than the candle, and the activation is
  // recorded in one entry of the circles' shared table.
  EXPECT_EQ(Main::miti(1).re_arr[0][4], 1);
}

// Ties the drawing to the code: the marks painted in the book must be the ones in kFlameTarget, or
// a player who copies the book could not solve the circle.
TEST(StarCircles, TheWardsBookDrawsTheFlamesThatTheCircleWants) {
  std::ifstream file(sourceFolder() + "/assets/puzzles/parts/book-spreads.svg");
  const std::string book{std::istreambuf_iterator<char>(file), {}};
  std::string drawn = "m=";
  for (const int mark : _1_Tunnel::kFlameTarget) drawn += std::to_string(mark) + ",";
  // The loop leaves a comma at the end, which becomes the closing quote. Marks 1, 2 and 3 would
  // give m=1,2,3" and so match a whole attribute, not the start of a longer list.
  drawn.back() = '"';
  EXPECT_NE(book.find("data-repeat=\"" + drawn), std::string::npos) << drawn;
}

TEST(StarCircles, TheHospitalsFlamesCountOnlyOnceTheirBookWasRead) {
  Player player;
  player.explore({.route = 6, .room = 62, .cam = 3, .world = worlds::kNormal});
  const auto flame = [&](int number) { return player.find("mc.r.m1.star.fire").part("f", number); };
  // Frames count from one and marks from zero, so a target of 2 is reached on frame 3.
  for (int number = 0; number < 6; ++number) {
    while (flame(number).frame() != _1_Tunnel::kFlameTarget[number] + 1) player.click(flame(number));
  }
  player.snapshot("circle-flames");
  EXPECT_EQ(Main::miti(1).zt, 0);
  Main::miti(64).re_arr.at(1).at(1) = 1;
  // The flames already stand right when the book is marked as read, so flame 0 is turned on four
  // times and the circle must be active after that.
  for (int turn = 0; turn < 4; ++turn) player.click(flame(0));
  EXPECT_EQ(player.message(), "法阵被激活了……");
  player.saveRestartAndLoad();
  EXPECT_EQ(player.find("mc.r.m1").frame(), 2);
  EXPECT_EQ(flame(3).frame(), 5) << "the marks have gone out";
}

TEST(StarCircles, TheNightmareWantsEachCirclesOwnPartAndThenMovesTheCoffin) {
  Player player;
  player.explore({.room = 17, .cam = 3, .items = {101, 102, 103, 104, 105, 106}, .world = worlds::kNightmare});
  // Room 22 shows its circle from camera 6, the other rooms used here from camera 3. A scene may
  // start on entering, and it has to be played out before a part can be chosen.
  const auto put = [&](int room, int part) {
    player.standIn(room, room == 22 ? 6 : 3);
    player.playScene();
    player.select(part);
    player.click("mc.r.m1");
  };
  // Until the music box has chosen an order, no part is right.
  put(17, 103);
  EXPECT_TRUE(Wpl::f_get(103));
  Main::miti(48).re = 1;
  put(17, 103);
  EXPECT_FALSE(Wpl::f_get(103));
  EXPECT_EQ(Main::miti(1).re, 0);
  put(22, 102);
  EXPECT_EQ(player.message(), "无法通过，似乎还缺少点什么……");
  // Part 103 had been accepted in room 17 and was gone from the bag. The wrong 102 in room 22
  // undoes that as well, which is why the full order below starts again with room 17.
  EXPECT_TRUE(Wpl::f_get(102) && Wpl::f_get(103)) << "a wrong part brings back those before it";

  // This order belongs to the value 1 given to the music box above. With another value there, the
  // same parts could be refused.
  const std::pair<int, int> order[] = {{17, 103}, {22, 101}, {35, 105}, {44, 102}, {54, 106}, {62, 104}};
  for (const auto& [room, part] : order) put(room, part);
  settle(player);
  EXPECT_EQ(Main::miti(1).re, -1);
  EXPECT_TRUE(Main::door().isOpen(117) && Main::door().isOpen(118));
  player.saveRestartAndLoad();
  player.standIn(151, 2);
  player.snapshot("nightmare-coffin");
  // The coffin stands in a room that has not been entered so far, and after a reload it must show
  // all six parts.
  EXPECT_EQ(player.find("mc.r.m16").frame(), 2);
  for (int part = 1; part <= 6; ++part) EXPECT_TRUE(player.sees("mc.r.m16.body.m" + std::to_string(part)));
}

TEST(Coffin, MovesOnceItHoldsADollPartAndThenGivesItBack) {
  Player player;
  player.explore({.route = 2, .room = 23, .cam = 2, .items = {102}, .world = worlds::kNormal});
  // Clicks the middle of the body's bounds on the stage, so the click goes to whatever lies at
  // that point.
  const auto touch = [&] { player.clickAt(player.find("mc.r.m16.body").stageBounds().centre()); };
  touch();
  EXPECT_EQ(player.message(), "一副看似棺木的东西，堵住了房门……");
  player.playScene();
  player.select(102);
  touch();
  // Putting the part in and moving the coffin take separate touches: the door is still shut after
  // the first and open after the second.
  player.snapshot("coffin");
  EXPECT_FALSE(Main::door().isOpen(55));
  touch();
  EXPECT_TRUE(Main::door().isOpen(56));

  player.saveRestartAndLoad();
  player.snapshot("coffin-moved");
  EXPECT_TRUE(player.sees("mc.r.m16.body.m2"));
  EXPECT_FALSE(player.sees("mc.r.s_m6"));
  EXPECT_TRUE(player.pointOn(Door::clip(55)));
  touch();
  EXPECT_TRUE(Wpl::f_get(102));
  EXPECT_FALSE(player.sees("mc.r.m16.body.m2"));
}

TEST(Coffin, KeepsTheOfficesPartsUntilTheirHintHasBeenSeen) {
  Player player;
  player.explore({.route = 4, .room = 43, .cam = 2, .items = {104}, .world = worlds::kNormal});
  const auto touch = [&] {
    player.clickAt(player.find("mc.r.m16.body").stageBounds().centre());
    player.playScene();
  };
  touch();
  player.select(104);
  touch();
  touch();
  EXPECT_TRUE(Main::door().isOpen(71) && Main::door().isOpen(72));
  // The coffin has moved, but this touch must not give the part back while the hint is unseen.
  // Once entry 11 is set below, the same touch does.
  touch();
  EXPECT_FALSE(Wpl::f_get(104));
  Main::plot(Plot::kHints).done.at(11) = 1;
  touch();
  EXPECT_TRUE(Wpl::f_get(104));
}

TEST(PlateSwitch, NeedsFourFirstFacesAndRemembersItsDoors) {
  Player player;
  player.explore({.room = 66, .items = {119, 120, 121}});
  const auto touch = [&](int slot) {
    // The close-up may be gone after a door change or a reload, so it is opened again when it is
    // not in sight.
    if (!player.sees("mc.r.m61")) player.click("mc.r.s_m61");
    player.clickAt(player.find("mc.r.m61").part("m", slot).stageBounds().centre());
    settle(player);
  };
  const auto put = [&](int plate, int slot) {
    // Opens the close-up before choosing the plate, so that the click that opens it is made
    // without the plate in hand.
    if (!player.sees("mc.r.m61")) player.click("mc.r.s_m61");
    player.select(plate);
    touch(slot);
  };
  Main::item(119).zt = Main::item(120).zt = items::metal::Front;
  Main::item(121).zt = items::metal::Back;
  // The test fills slots 0, 1 and 3. Slot 2 already holds plate 118, which is not among the items
  // given and is taken out further down.
  put(119, 0);
  put(120, 1);
  put(121, 3);
  player.snapshot("plate-switch");
  EXPECT_EQ(Main::miti(61).zt, 0);
  // Plate 121 lies with its back up, so four plates are not enough. It is taken out, turned over
  // and put in again.
  touch(3);
  Main::item(121).zt = items::metal::Front;
  put(121, 3);
  EXPECT_EQ(Main::door().state(93), DoorState::Held);

  // Door 247 gets a state of its own before the switch is broken. Taking out plate 118 changes it
  // to Held, and putting the plate back after a reload must restore Bolted, so the earlier state
  // has to be in the save.
  Main::door().set(247, DoorState::Bolted);
  touch(2);
  EXPECT_EQ(Main::door().state(247), DoorState::Held);
  EXPECT_EQ(Main::door().state(276), DoorState::Blocked);
  EXPECT_EQ(Main::door().state(94), DoorState::Locked);
  player.saveRestartAndLoad();
  put(118, 2);
  EXPECT_EQ(Main::door().state(247), DoorState::Bolted);
}

TEST(Boulder, BlocksTheDoorsWhereItLies) {
  Player player;
  player.explore({.room = 141});
  for (const bool moved : {false, true}) {
    Main::miti(97).zt = moved;
    // The room is entered after the value is changed, so that the boulder and its door are
    // arranged anew. In both rooms the door is shut exactly when the boulder is in sight.
    player.standIn(141, 1);
    EXPECT_EQ(player.sees("mc.r.m97"), moved);
    EXPECT_EQ(Main::door().isOpen(172), !moved);
    player.standIn(146, 1);
    EXPECT_EQ(player.sees("mc.r.m97"), !moved);
    EXPECT_EQ(Main::door().isOpen(184), moved);
  }
}

TEST(PathCounters, CountOnlyEntriesFromAnUnlistedRoom) {
  Player player;
  player.explore({.room = 43});
  // Coming from 43 lowers the count and coming from 17 does not: 5, still 5, then 4. The clip
  // shows the count plus one, hence frames 6, 6 and 5.
  for (const auto& [from, left] : {std::pair{43, 5}, {17, 5}, {43, 4}}) {
    player.standIn(from, 1);
    player.standIn(46, 1);
    EXPECT_EQ(player.find("mc.r.p_m8").frame(), left + 1);
  }
  player.saveRestartAndLoad();
  // Loading puts the player in room 46 again, and that must not count as another entry.
  EXPECT_EQ(player.find("mc.r.p_m8").frame(), 5);
}

TEST(PathCounters, TheWaterfallRoarsFromLateInItsSoundOnlyWhenComeUponAfresh) {
  Player player;
  player.explore({.room = 152});
  const auto roars = [&] { return player.platform.audio.timesStarted("sounds/water"); };
  for (const auto& [from, more] : {std::pair{152, 1}, {161, 0}, {152, 1}}) {
    // Counted before the room of departure is entered, so a roar started there by mistake would
    // show up as well.
    const int before = roars();
    player.standIn(from, 1);
    player.standIn(153, 1);
    EXPECT_EQ(roars(), before + more) << "from " << from;
  }
  EXPECT_EQ(player.platform.audio.started.back().offsetMs, 37'500);
  EXPECT_TRUE(player.platform.audio.isPlaying("sounds/water"));
}

TEST(PathCounters, TheCarriageSparksASecondAfterItIsEntered) {
  Player player;
  player.explore({.room = 121});
  player.standIn(125, 1);
  // 800 ms is short of the second and 800 + 300 = 1100 ms is past it, so the start is pinned
  // between the two.
  player.wait(800);
  EXPECT_FALSE(player.find("mc.r.g_m8").playing());
  player.wait(300);
  EXPECT_TRUE(player.find("mc.r.g_m8").playing());
  player.snapshot("sparks");
}

TEST(Treadmill, AsksForACoinOnlyWhileUnpaid) {
  Player player;
  player.explore({.room = 56});
  player.click("mc.r.m80");
  EXPECT_EQ(player.message(), "");
  Main::miti(80).zt = 0;
  player.click("mc.r.m80");
  EXPECT_EQ(player.message(), "需求投币。");
}

}  // namespace
}  // namespace merrowin

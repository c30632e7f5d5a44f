/*
 * Checks scenery that reacts to a touch or to an item in hand: wheels, cabinets, taps, a card
 * reader, wall marks, a fan and a mirror. Most tests use the Objects fixture, where standBefore()
 * picks the object, room, camera and items, touch() and use() act on it, and messages, frames and
 * state values tell the result. Tests that go through several cases restart the player for each,
 * so that no state carries over. The last two work with a bare Player and clip paths.
 */
#include "miti/scenery/objects.h"

#include <gmock/gmock.h>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/scripts/nest.h"
#include "miti/locks/route_panels.h"
#include "miti/scenery/wall_marks.h"
#include "support/puzzle_test.h"

namespace merrowin {
namespace {

using testing::HasSubstr;

// Acts on whichever object standBefore() chose last, so a test must call that before touch(),
// use() or frame().
class Objects : public PuzzleTest {
 protected:
  void touch() { player.click(puzzle().area()); }
  void use(int item) {
    // The item has to be in hand before the click, because the click is what applies it.
    player.select(item);
    touch();
  }
  int frame() const { return puzzle().area().frame(); }
};

TEST_F(Objects, TheRightItemMovesThemOnAndAWrongOneDoesNot) {
  struct Case {
    int puzzle, room, cam, item;
    bool keepsItem;
    std::string before, after;
  };
  // Each case is touched bare-handed, then tried with the duck, which must change nothing, and
  // then with the right item. keepsItem tells keys, which stay in the bag, from parts that are
  // built in.
  for (const Case& c : {Case{9, 151, 1, items::kHandWheel, false, "孔洞", "安装手轮。"},
                        Case{10, 11, 2, items::kPowerCord, false, "无法工作", "接上了电源。"},
                        Case{25, 43, 2, items::kKeyOfFright, true, "", "使用钥匙割开了封条。"},
                        Case{68, 162, 2, items::kRedKey, true, "诺丝之匙", "柜子解锁了。"}}) {
    SCOPED_TRACE(c.puzzle);
    player.restart();
    standBefore(c.puzzle, c.room, c.cam, {c.item, items::kDuck});
    touch();
    EXPECT_THAT(player.message(), HasSubstr(c.before));
    use(items::kDuck);
    EXPECT_EQ(player.message(), "没有效果。");
    EXPECT_EQ(puzzle().zt, 0);
    use(c.item);
    EXPECT_EQ(player.message(), c.after);
    EXPECT_EQ(Wpl::f_get(c.item), c.keepsItem);
    snapshot();
    // Remembered before expectSolved(), so that the picture can be compared with the one shown
    // right after the item was used.
    const int shown = frame();
    expectSolved(1);
    EXPECT_EQ(frame(), shown);
  }
}

TEST_F(Objects, TheCutParcelGivesItsDollHeadOnlyAfterItsOneScene) {
  standBefore(25, 43, 2, {items::kKeyOfFright});
  use(items::kKeyOfFright);
  // Neither a scene that has not run nor one counted twice lets the touch empty the parcel; it
  // stays cut open. Replacing the plot entry sets up each count without playing the story.
  for (const int times : {0, 2}) {
    Main::_plot.at(40) = std::make_unique<PlayedStory>(40, 5, times);
    touch();
    EXPECT_EQ(puzzle().zt, _25_Box::CutOpen);
  }
  Main::_plot.at(40) = std::make_unique<PlayedStory>(40, 5);
  touch();
  EXPECT_TRUE(Wpl::f_get(items::kDollHead));
  EXPECT_EQ(puzzle().zt, _25_Box::Emptied);
  EXPECT_EQ(frame(), 4);
}

TEST_F(Objects, TheWheelTurnsOnce) {
  standBefore(9, 151, 1, {items::kHandWheel});
  use(items::kHandWheel);
  // The first touch turns the wheel. The second must leave both the state and frame 3 as they are.
  touch();
  touch();
  EXPECT_EQ(player.message(), "转动手轮后，似乎把什么关闭了。");
  expectSolved(_9_HandWheel::Turned);
  EXPECT_EQ(frame(), 3);
}

TEST_F(Objects, TheOpenCabinetFreesTheHatchUnlessTheStoryHoldsIt) {
  standBefore(68, 162, 2, {items::kRedKey});
  use(items::kRedKey);
  EXPECT_FALSE(Main::door().isOpen(204));
  touch();
  expectSolved(_68_CabinetDoor::Open, 203);
  EXPECT_TRUE(player.pointOn(Door::clip(204)));

  // The hatch, door 204, depends on the state of passage 203 as well as on the cabinet. Held shuts
  // it although the cabinet is open, and Locked lets it open again. turn() lets the room take in
  // each change before the check.
  Main::door().setPassage(203, DoorState::Held);
  Main::room().turn();
  EXPECT_FALSE(Main::door().isOpen(204));
  Main::door().setPassage(203, DoorState::Locked);
  Main::room().turn();
  EXPECT_TRUE(Main::door().isOpen(204));
}

TEST_F(Objects, EachTapFillsAnEmptyBeakerWithItsOwnLiquid) {
  using namespace items::beaker;
  for (const auto& [room, cam, liquid] :
       {std::tuple{63, 2, Red}, {73, 2, Yellow}, {83, 2, Blue}, {93, 2, White}, {162, 1, Water}}) {
    // A fresh start empties the beaker again; otherwise the second tap would already find it full.
    player.restart();
    standBefore(62, room, cam, {items::kBeaker});
    use(items::kBeaker);
    EXPECT_EQ(Main::item(items::kBeaker).zt, liquid);
    EXPECT_EQ(Main::zt, Main::Inspecting);
  }
  player.restart();
  standBefore(62, 63, 2, {items::kBeaker});
  // The tap in room 63 gives Red, so a beaker that still holds Water afterwards shows that the tap
  // did not pour.
  Main::item(items::kBeaker).zt = Water;
  use(items::kBeaker);
  EXPECT_EQ(player.message(), "烧杯已盛有药剂。");
  EXPECT_EQ(Main::item(items::kBeaker).zt, Water);
}

TEST_F(Objects, TheReaderShowsTheBalanceWhileTheCardIsIn) {
  standBefore(28, 32, 2);
  const auto balance = [&] {
    std::string digits;
    // Reads from place 5 down to place 1, which holds the units. A balance of 9050 therefore reads
    // 09050, with its leading zero.
    for (int place = 5; place >= 1; --place) digits += player.read(path("t", place));
    return digits;
  };
  Main::item(items::kBankCard).re = 9050;
  Main::room().turn();
  EXPECT_EQ(balance(), "09050");
  EXPECT_EQ(player.read(path("card.t")), Main::miti(31).re.join(" "));
  snapshot();
  click("card");
  expectSolved(0);
  EXPECT_TRUE(Wpl::f_get(items::kBankCard));
  // The reader falls back to zeros while the amount stays with the card: putting it back in below
  // shows 09050 again.
  EXPECT_EQ(balance(), "00000");

  player.select(items::kBankCard);
  // The card is out of the reader, so the click is aimed at the place where it sits.
  player.clickAt(player.find(path("card")).stageBounds().centre());
  EXPECT_EQ(player.message(), "插入卡片。");
  EXPECT_FALSE(Wpl::f_get(items::kBankCard));
  EXPECT_EQ(balance(), "09050");
}

TEST_F(Objects, TheDaughtersDoorIsHeldWhileTheCoatIsOff) {
  standBefore(53, 14, 2);
  touch();
  EXPECT_EQ(Main::door().state(42), DoorState::Held);
  expectSolved(1);
  // Looking at p3 changes the picture to frame 4 and closing the view must bring back frame 1,
  // without touching the door's state.
  click("p3");
  EXPECT_EQ(player.find(path("mc")).frame(), 4);
  close();
  EXPECT_EQ(player.find(path("mc")).frame(), 1);
  use(items::kCoat);
  EXPECT_FALSE(Wpl::f_get(items::kCoat));
  expectSolved(0, 41);
}

TEST_F(Objects, TheMinibarOf602GivesTwiceAndKeepsWhatAFullBagRefuses) {
  standBefore(41, 24, 1);
  touch();
  EXPECT_EQ(player.message(), "柜门锁住了。");
  // A reference, so each check below reads the cabinet's present value.
  Value& state = puzzle().re_arr.at(1).at(0);
  state = _41_Cabinet::Stocked;
  // The bag is copied, then filled with ducks so that nothing more fits. The refused touch must
  // leave the cabinet stocked; with the copy put back, the same touch gives the arm.
  const Wpl::Bag bag = Wpl::get();
  Wpl::get().fill(items::kDuck);
  touch();
  EXPECT_EQ(state, _41_Cabinet::Stocked);
  Wpl::get() = bag;
  touch();
  EXPECT_EQ(state, _41_Cabinet::OneLeft);
  EXPECT_TRUE(Wpl::f_get(items::kDollLeftArm));
  touch();
  touch();
  EXPECT_EQ(player.message(), "柜里没东西了。");
}

TEST_F(Objects, TheTracedMarksOfEachRouteSpellItsCode) {
  using Views = std::vector<std::pair<int, int>>;
  for (const auto& [route, views] : {std::pair{1, Views{{114, 1}, {115, 1}, {11, 1}, {14, 1}}},
                                     {2, {{114, 1}, {115, 1}, {22, 2}, {24, 1}}},
                                     {3, {{114, 1}, {115, 1}, {38, 2}, {37, 1}}},
                                     {6, {{114, 1}, {115, 1}, {74, 2}, {95, 1}}}}) {
    SCOPED_TRACE(route);
    player.restart();
    standBefore(72, 1, 1, {items::kMarker});
    Line::index = route;
    std::string digits;
    for (const auto& [room, cam] : views) {
      player.standIn(room, cam);
      const Clip mark = player.find(path("mc", route));
      // The mark in room 114 can be seen before the marker is used, those in the other rooms only
      // afterwards.
      EXPECT_EQ(Player::shown(mark), room == 114);
      use(items::kMarker);
      player.playScene();
      ASSERT_TRUE(Player::shown(mark));
      digits += mark.property("digits").value();
    }
    // The marks are collected in the order of the rooms, which need not be that of the code.
    // Sorting compares which digits there are, so the codes in ans must be in ascending order.
    // Routes count from one and ans from zero.
    std::ranges::sort(digits);
    EXPECT_EQ(digits, _74_Code::ans[route - 1]);
    EXPECT_TRUE(Main::miti<_72_Mark>(72).allTraced());
  }
}

TEST(Fan, ComesOffOnceItsFourScrewsAreOutWhateverIsInHand) {
  Player player;
  player.explore({.route = 3, .room = 203, .cam = 3, .items = {items::kChipCoin}});
  player.playScene();
  for (int screw = 0; screw < 4; ++screw) {
    // The coin is chosen anew for each screw, and none of the four uses it up.
    player.select(items::kChipCoin);
    player.click("mc.r.m112.d" + std::to_string(screw));
    EXPECT_EQ(player.message(), "螺丝钉被取下了。");
  }
  EXPECT_TRUE(Wpl::f_get(items::kChipCoin));
  // Taking off the loose fan needs no tool, so it must also work with the coin still in hand.
  player.select(items::kChipCoin);
  player.click("mc.r.m112");
  player.waitUntil([] { return Main::inRoom(); });
  EXPECT_TRUE(Main::door().isOpen(315) && Main::door().isOpen(316));
  player.saveRestartAndLoad();
  EXPECT_EQ(player.find("mc.r.m112").frame(), 3);
}

TEST(SewerMirror, TakesTheShardOnlyWithTapeAndGivesItBackInTheRealSewer) {
  Player player;
  player.explore({.route = 3, .room = 206, .cam = 5, .items = {items::kMirrorShard}});
  // Past the story's first sight of the sewer and of the mirror.
  for (const int scene : {_36_Nest::kIntoSewer, _36_Nest::kGhost}) Main::plot(Plot::kWarehouse).done.at(scene) = 1;
  const auto fit = [&] {
    player.select(items::kMirrorShard);
    player.click("mc.r.m110.mc");
  };
  fit();
  EXPECT_EQ(player.message(), "似乎还需要借助些什么，才能将碎片成功按上。");
  EXPECT_TRUE(Wpl::f_get(items::kMirrorShard));
  // The tape is the one thing that differs between the two attempts, so it alone decides whether
  // the shard holds.
  Main::item(items::kPackingTape).gt(-1, false);
  fit();
  EXPECT_EQ(player.message(), "成功按上了碎片。");
  EXPECT_FALSE(Wpl::f_get(items::kMirrorShard));
  player.saveRestartAndLoad();
  EXPECT_EQ(Main::miti(110).zt, 1);
  // The shard was fitted in room 206 and is taken out in room 208, so both rooms show the same
  // mirror state.
  player.standIn(208, 5);
  player.click("mc.r.m110.mc");
  EXPECT_TRUE(Wpl::f_get(items::kMirrorShard));
  EXPECT_EQ(Main::miti(110).zt, 0);
}

}  // namespace
}  // namespace merrowin

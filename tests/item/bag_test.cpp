/*
 * Plays the bag bar through clicks and drags, and the bags behind it through direct calls on
 * items. The fixture's carry() has to come first, as it starts the game in a quiet room with the
 * given things in the bag. Afterwards the tests look at shared game state, mainly Wpl::now_item
 * for the selection, Wpl::ck_item for the thing inspected and Main::zt for the mode. BagBar and
 * Bags are the same fixture under two names.
 */
#include "item/carrying.h"

namespace merrowin {
namespace {

using namespace items;
using testing::ElementsAre;

using BagBar = Carrying;

// Cells count from 0, so the coat is in wpl.mc1. Inspecting another thing while one is open
// switches to it, and inspecting the same one again closes it and returns to exploring.
TEST_F(BagBar, AClickSelectsAQuickSecondOneInspectsAndASlowOneDeselects) {
  carry({kDuck, kCoat});
  player.select(kCoat);
  EXPECT_EQ(Wpl::now_item, kCoat);
  EXPECT_EQ(player.find("wpl.xz").frame(), 3);
  EXPECT_EQ(player.platform.system.cursor, System::Cursor::Hand);

  player.select(kCoat);
  EXPECT_EQ(Wpl::now_item, kNone);
  EXPECT_EQ(player.find("wpl.xz").frame(), 1);
  EXPECT_EQ(player.platform.system.cursor, System::Cursor::Arrow);

  player.doubleClick("wpl.mc1");
  EXPECT_EQ(Main::zt, Main::Inspecting);
  EXPECT_EQ(player.message(), "一件黑色风衣。");
  player.inspect(kDuck);
  // The picture for item n is on frame n + 2; frame 1 is the one an empty cell shows.
  EXPECT_EQ(player.find("ck.mc").frame(), kDuck + 2);
  player.inspect(kDuck);
  EXPECT_EQ(Wpl::ck_item, kNone);
  EXPECT_EQ(Main::zt, Main::Exploring);
}

TEST_F(BagBar, AnEmptyCellOrATabDropsTheSelection) {
  carry({kDuck});
  // The selection is made anew for each part. The tab p1 belongs to the page already open and
  // still drops it; p4 comes last because the checks below expect its page to be showing.
  for (const char* part : {"wpl.mc5", "wpl.p1", "wpl.p4"}) {
    player.select(kDuck);
    player.clickAt(player.find(part).stageBounds().centre());
    EXPECT_EQ(Wpl::now_item, kNone) << part;
  }
  EXPECT_EQ(Wpl::page, 4);
  EXPECT_EQ(player.find("wpl.mc0").frame(), 1);
  EXPECT_TRUE(player.find("wpl.p4").flatTint());
  EXPECT_FALSE(player.find("wpl.p1").flatTint());
}

TEST_F(BagBar, ADragSwapsCellsAndTurnsPagesOnTheWay) {
  carry({kDuck, kCoat});
  player.drag("wpl.mc0", "wpl.mc1");
  EXPECT_THAT(bag(), ElementsAre(kCoat, kDuck));
  EXPECT_EQ(player.message(), "物品位置变换。");

  // The target is taken while page 1 is open. Cells keep their places on each page, so the same
  // point means cell 4 of page 3 after the page has turned.
  const Point target = player.find("wpl.mc4").stageBounds().centre();
  const Point from = player.aim("wpl.mc0");
  player.press(from);
  // This first step is long enough to count as a drag; a move of one unit each way, as in the
  // shaky click below, is not.
  player.moveTo(from + Point{5, 0});
  player.moveTo(player.aim("wpl.p3"));
  // Resting on the tab for a moment turns the page with the coat still in hand.
  player.waitFrames(2);
  EXPECT_EQ(player.find("itemTips.mc").frame(), kCoat + 2);
  player.moveTo(target);
  player.release(target);
  // A page has ten cells, so cell 4 on page 3 is 2 * 10 + 4 = 24.
  EXPECT_EQ(Wpl::cellOf(kCoat), 24);
  EXPECT_FALSE(player.find("itemTips"));
}

TEST_F(BagBar, AShakyClickStillSelects) {
  carry({kDuck});
  const Point at = player.aim("wpl.mc0");
  player.press(at);
  player.moveTo(at + Point{1, 1});
  player.release(at + Point{1, 1});
  EXPECT_EQ(Wpl::now_item, kDuck);
}

// Uses a Player of its own because the fixture's is not a phone. The duck must still be in cell 0
// after the drag.
TEST(BagBarOnAPhone, NothingCanBeDragged) {
  Player player({.phone = true});
  player.explore({.route = cast::SuYu, .room = 2, .items = {kDuck, kCoat}});
  player.drag("wpl.mc0", "wpl.mc1");
  EXPECT_EQ(Wpl::cellOf(kDuck), 0);
}

using Bags = Carrying;

// The item's re counts the darts of everyone together, while the label and the info text show the
// share of the bag on view. One dart for Daming makes 6 + 1 = 7 in all but "x1" in his bag. Using
// it empties his share and leaves the lead's six alone.
TEST_F(Bags, UnitsBelongToWhoeverReceivedThem) {
  carry({kDarts, kBullets}, cast::Daming);
  EXPECT_EQ(player.read("wpl.mc0.t"), "x6");

  item(kDarts).gt(cast::Daming);
  item(kBullets).gt(cast::Daming);
  EXPECT_EQ(Wpl::now_wpl, cast::Daming);
  EXPECT_EQ(item(kDarts).re, 7);
  EXPECT_EQ(player.read("wpl.mc0.t"), "x1");
  EXPECT_EQ(item(kDarts).info[1], "一种吸盘式飞镖。当前数量：1");
  EXPECT_EQ(item(kBullets).info[1], "手枪的子弹。当前数量：2");

  Wpl::subItem(kDarts);
  EXPECT_EQ(player.read("wpl.mc0.t"), "x0");
  EXPECT_EQ(item(kDarts).f_owner(cast::Lead), 6);
}

// Annie is not there to take the coat, so it goes to Su Yu, whose route is being played. Without a
// second argument, searchWpl looks through the party.
TEST_F(Bags, AGiftForSomeoneAbsentGoesToTheViewpointCharacter) {
  carry({});
  item(kCoat).gt(cast::Annie);
  EXPECT_TRUE(Wpl::searchWpl(kCoat, cast::SuYu));
  EXPECT_EQ(player.message(), "苏钰得到【风衣】。");
  EXPECT_TRUE(Wpl::searchWpl(kCoat));
  EXPECT_FALSE(Wpl::searchWpl(kPoleStarBadge)) << "the player's own bag is not the party's";
}

// The key has many uses, so one use lowers its count to 998 and keeps it in the bag. The coat has
// a single use and leaves. Passing false keeps the duck, and the hand wheel, which is in no bag
// here, is marked as taken.
TEST_F(Bags, UsingAnItemGoesByItsCountAndByWhereItIs) {
  carry({kMasterKey, kCoat, kDuck});
  Wpl::subItem(kMasterKey);
  Wpl::subItem(kCoat);
  Wpl::subItem(kDuck, false);
  Wpl::subItem(kHandWheel);
  EXPECT_THAT(bag(), ElementsAre(kMasterKey, kDuck));
  EXPECT_EQ(item(kMasterKey).chance, 998);
  EXPECT_TRUE(item(kHandWheel).taken());
}

// Marking the item is not enough to raise the question: it comes with the next click, wherever
// that lands. The answer s4 keeps the item and s3 deletes it, so the coat alone is left.
TEST_F(Bags, ASpentItemIsOfferedForDeletion) {
  carry({kCoat, kDuck});
  for (const auto& [spent, answer] : {std::pair(kCoat, "s4"), std::pair(kDuck, "s3")}) {
    item(spent).chance = Item::OfferDeletion;
    player.clickAt(kBesideThePicture);
    EXPECT_THAT(player.message(), testing::HasSubstr("已无使用价值"));
    player.click(answer);
    EXPECT_EQ(Main::zt, Main::Exploring);
  }
  EXPECT_THAT(bag(), ElementsAre(kCoat));
  player.inspect(kCoat);
  EXPECT_TRUE(player.sees("ck.dq"));
}

}  // namespace
}  // namespace merrowin

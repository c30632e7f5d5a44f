/*
 * Lays items in the current view and checks when a click takes them into the bag. The helpers add
 * a slot to a view and redirect an item's place to it; the tests then compare the bag, the message
 * and the slot's visibility. Places, conditions and counts belong to the items themselves, so a
 * test has to set them before the room is turned.
 */
#include "item/carrying.h"
#include "item/shan_guang.h"

namespace merrowin {
namespace {

using namespace items;
using testing::ElementsAre;

class PickUp : public Carrying {
 protected:
  static constexpr int kSlot = 40;

  /// Moves a place of each item, with its condition, to one new slot in the middle of this view.
  static Clip layHere(const std::vector<int>& things, int place = 0) {
    const Clip slot = addSlot(Main::view());
    for (const int number : things) {
      // The reference changes the item's own list. The place keeps its need, so whatever it asked
      // for before the move it still asks for; at() throws if the item has no place of that index.
      Place& moved = item(number).p.at(place);
      moved = {kQuietRoom, kSlot, moved.need};
    }
    // Turning comes last, so that it finds both the new slot and the moved places.
    Main::room().turn();
    return slot;
  }

  static Clip addSlot(const Clip& holder) {
    // The name has to end in the number that the places carry, here mc40, for the two to be
    // matched.
    const Clip slot = holder.add("items/slot", "mc" + std::to_string(kSlot));
    slot.moveTo({300, 200});
    slot.setScale(0.4);
    return slot;
  }

  static bool sparkles() { return Main::cast().find<ShanGuang>() != nullptr; }
};

TEST_F(PickUp, AnItemSparklesUntilItIsTaken) {
  carry({});
  const Clip slot = layHere({kHandWheel});
  player.waitFrames(2);
  EXPECT_TRUE(sparkles());
  player.click(slot);
  EXPECT_THAT(bag(), ElementsAre(kHandWheel));
  EXPECT_EQ(player.message(), "苏钰得到【手轮】。");
  EXPECT_FALSE(slot.visible());
  EXPECT_FALSE(sparkles());
}

TEST_F(PickUp, OneClickTakesAWholeHeap) {
  carry({});
  player.click(layHere({28, 30, 55}));
  EXPECT_THAT(bag(), ElementsAre(28, 30, 55));
}

TEST_F(PickUp, NothingIsTakenWithFullHandsOrWhileHiddenOrReservedForAPuzzle) {
  carry({kDuck});
  const Clip slot = layHere({kHandWheel, 29});
  const Point at = player.aim(slot);
  player.select(kDuck);
  player.clickAt(at);
  // The first click was made with the duck selected. Hiding the wheel now leaves only item 29 in
  // the slot for the second.
  item(kHandWheel).hide = true;
  player.clickAt(at);
  EXPECT_THAT(bag(), ElementsAre(kDuck));
}

TEST_F(PickUp, TheHighFoodNeedsTheWholeMop) {
  carry({kMop, 111, 112, kDuck});
  const Clip slot = layHere({kFood}, 2);
  const auto tryWith = [&](int tool) {
    player.select(tool);
    player.click(slot);
    return player.message();
  };
  player.click(slot);
  EXPECT_EQ(player.message(), "太高了，够不到……");
  EXPECT_EQ(tryWith(111), "长度不够……");
  EXPECT_EQ(tryWith(112), "没有效果。");
  EXPECT_EQ(tryWith(kMop), "长度不够……");
  // Writing zt takes the mop through its stages without the pieces being used. Only Complete
  // brings the food down, and the mop stays in the bag.
  item(kMop).zt = mop::HalfBuilt;
  EXPECT_EQ(tryWith(kMop), "还差一点点……");
  item(kMop).zt = mop::Complete;
  EXPECT_EQ(tryWith(kMop), "苏钰得到【干粮】x1。");
  EXPECT_THAT(bag(), ElementsAre(kMop, 111, 112, kDuck, kFood));
  EXPECT_EQ(item(kFood).re_arr, (Value{0, 0, 1, 0, 0}));
  EXPECT_FALSE(slot.visible());
}

TEST_F(PickUp, AGiftLeavesWhatLiesInTheRoom) {
  carry({});
  const Clip slot = layHere({kFood, kPainkiller});
  // A closet's meal, and a brewed painkiller.
  item(kFood).gt();
  item(kPainkiller).gt();
  EXPECT_EQ(player.message(), "苏钰得到【止痛药】x1。");
  Main::room().turn();
  EXPECT_TRUE(slot.visible());
  // The two gifts left the places untaken, so this click adds a second unit of both: one given and
  // one picked up make 2.
  player.click(slot);
  EXPECT_EQ(item(kFood).re, 2);
  EXPECT_EQ(item(kPainkiller).re, 2);
  EXPECT_FALSE(slot.visible());
}

TEST_F(PickUp, SeeingTheHighFoodDoesNotCostTheMop) {
  carry({kFood});
  layHere({kFood}, 2);
  Wpl::changeWpl();
  EXPECT_FALSE(item(kMop).taken());
}

TEST_F(PickUp, WhatLiesInACloseUpIsTakenOnlyThere) {
  carry({});
  const Clip closeUp = Main::view().addGroup("box");
  const Clip inside = addSlot(closeUp);
  // The mask shows twice, in the close-up and in its small spot in the room. Taking it from the
  // close-up must empty the spot as well.
  const Clip inSpot = addSlot(Main::view().addGroup("s_box"));
  item(kMask).p = {{"box", kSlot}};
  closeUp.hide();
  // This call also turns the room, so it has to follow the setting of the mask's place and of both
  // slots.
  layHere({kHandWheel}).moveTo({100, 200});
  EXPECT_EQ(inSpot.frame(), kMask + 2);
  player.click(inSpot);
  EXPECT_TRUE(bag().empty());

  closeUp.show();
  Main::zt = Main::CloseUp;
  // This point lies on the hand wheel's slot behind the open close-up, and the click must not take
  // the wheel.
  player.clickAt({100, 250});
  player.clickAt(inside.stageBounds().centre());
  EXPECT_THAT(bag(), ElementsAre(kMask));
  EXPECT_FALSE(inSpot.visible());

  player.inspect(kMask);
  player.click("ck.back");
  EXPECT_EQ(Main::zt, Main::CloseUp);
}

TEST_F(PickUp, AFullBagLeavesTheItemWhereItLies) {
  carry({kDarts});
  fillBag();
  const Clip slot = layHere({kHandWheel});
  player.click(slot);
  EXPECT_EQ(player.message(), "物品栏已满。");
  EXPECT_FALSE(item(kHandWheel).taken());
  EXPECT_TRUE(item(kDarts).gt()) << "a further unit needs no cell";
  EXPECT_FALSE(item(kCopperCoins).gt());
  EXPECT_EQ(item(kCopperCoins).re, 0);

  // Giving up one item frees a cell, and the same click then succeeds, so the earlier refusal left
  // the slot usable.
  Wpl::subItemAtOnce(kDuck);
  player.click(slot);
  EXPECT_TRUE(Wpl::f_get(kHandWheel));
}

}  // namespace
}  // namespace merrowin

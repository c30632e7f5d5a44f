/*
 * Combines carried items by the same actions a player has and checks the message line, the bag and
 * the enlarged picture after each attempt. carry fills the bag, and combine(inspected, selected)
 * applies the second item to the first. Conditions last from one call to the next within a test,
 * so the order of the calls is part of what is tested. The later tests treat the beaker as a
 * container whose zt says what it holds.
 */
#include "item/carrying.h"

namespace merrowin {
namespace {

using namespace items;
using testing::ElementsAre;

using Combining = Carrying;

TEST_F(Combining, AKeyIsMadeTakenApartAndMadeAgainWithAnotherBadge) {
  carry({63, 26, 42});
  // Tooth 63 and badge 26 become key 3, just as tooth 61 makes key 1 in a later test. The key
  // takes one cell where its parts took two.
  combine(63, 26);
  EXPECT_EQ(player.message(), "得到【虚日鼠之钥-3】。");
  EXPECT_THAT(bag(), ElementsAre(3, 42));
  for (const char* part : {"ck.mc.mc.mc.dw", "ck.mc.mc.mc.color", "wpl.mc0.mc.mc.dw"}) {
    EXPECT_EQ(player.find(part).frame(), 6) << part;
  }

  // Restoring returns both parts to their former order and leaves the badge as the inspected item,
  // so the button to take something apart must go.
  player.click("ck.fj");
  EXPECT_EQ(player.message(), "还原成功。");
  EXPECT_THAT(bag(), ElementsAre(63, 26, 42));
  EXPECT_EQ(Wpl::ck_item, 26);
  EXPECT_FALSE(player.sees("ck.fj"));

  // The badge is inspected and the tooth selected this time, yet zuheArr must still list the tooth
  // first.
  combine(42, 63);
  EXPECT_THAT(item(3).zuheArr, ElementsAre(63, 42));
  player.click("ck.back");
  // The pair inside the key has to survive saving, since the picture and the description are both
  // derived from it afterwards.
  player.saveRestartAndLoad();
  player.inspect(3);
  EXPECT_EQ(player.message(), "一把【娄金狗之钥】，带有3号钥匙齿。");
  EXPECT_EQ(picture()["mc.dw"].frame(), 22);
}

TEST_F(Combining, TheMasterKeyIsMadeByADragAndCannotBeTakenApart) {
  carry({kPoleStarBadge, kPlainTooth});
  player.inspect(kPoleStarBadge);
  player.wait(300);
  // The tooth is the second thing carried, so it lies in wpl.mc1. It is dropped on the picture of
  // the inspected badge.
  player.drag("wpl.mc1", "ck.mc");
  EXPECT_THAT(bag(), ElementsAre(kMasterKey));
  EXPECT_FALSE(player.sees("ck.fj"));
  EXPECT_FALSE(Wpl::dragging());
}

TEST_F(Combining, WhatDoesNotFitStaysAsItIs) {
  const std::vector things{kPoleStarBadge, 21, 22, kPlainTooth, 61, 111, 112, kBeaker, kSulphuricAcid, 118};
  carry(things);
  const std::pair<int, int> misfits[] = {{kPlainTooth, 21}, {61, kPoleStarBadge},      {21, 22},
                                         {111, 112},        {kSulphuricAcid, kBeaker}, {kSulphuricAcid, 118},
                                         {kBeaker, 118},    {118, kSulphuricAcid}};
  for (const auto& [inspected, selected] : misfits) {
    combine(inspected, selected);
    // A refused pair answers with the inspected item's own description for its present condition
    // and clears the selection. As nothing is used up, all the pairs can share one bag.
    EXPECT_EQ(player.message(), item(inspected).info[item(inspected).zt]) << inspected << " with " << selected;
    EXPECT_EQ(Wpl::now_item, kNone);
  }
  EXPECT_EQ(bag(), things);
  EXPECT_EQ(item(kBeaker).zt, beaker::Empty);
}

TEST_F(Combining, TheMopGrowsFromEitherEnd) {
  carry({kMop, 111, 112});
  // The mop is first the selected item and then the inspected one, so both directions are covered;
  // the pieces disappear and the mop alone remains.
  combine(112, kMop);
  EXPECT_EQ(player.message(), "组合成功。");
  EXPECT_EQ(picture().frame(), mop::HalfBuilt);
  EXPECT_EQ(picture()["mc"].frame(), 2);
  combine(kMop, 111);
  EXPECT_THAT(bag(), ElementsAre(kMop));
  EXPECT_EQ(player.message(), "组合成功。");
  EXPECT_EQ(Wpl::slotShowing(kMop)["mc"].frame(), mop::Complete);
}

TEST_F(Combining, AFullBagKeepsAKeyAndAPropBagWhole) {
  carry({61, 21, kFirstPropBag});
  combine(61, 21);
  // The bag is filled only once the key exists, because taking it apart needs one cell more than
  // the key itself occupies.
  fillBag();
  player.click("ck.fj");
  player.inspect(kFirstPropBag);
  clickPicture();
  EXPECT_EQ(player.message(), "物品栏已满。");
  EXPECT_EQ(item(1).badge(), 21);
  EXPECT_TRUE(Wpl::f_get(1) && Wpl::f_get(kFirstPropBag));
}

using Beaker = Carrying;

TEST_F(Beaker, ItIsFilledOnceAndEmptiedByRestoring) {
  carry({kBeaker, kAceticAnhydride, kSulphuricAcid});
  combine(kBeaker, kSulphuricAcid);
  EXPECT_EQ(player.message(), "得到【盛有“浓硫酸”的烧杯】。");
  combine(kBeaker, kAceticAnhydride);
  EXPECT_EQ(player.message(), "烧杯已盛有药剂。");
  EXPECT_EQ(picture().frame(), beaker::SulphuricAcid);

  player.click("ck.fj");
  EXPECT_EQ(Wpl::slotShowing(kBeaker)["mc"].frame(), beaker::Empty);
  combine(kBeaker, kAceticAnhydride);
  EXPECT_EQ(picture().frame(), beaker::AceticAnhydride);
  // Both bottles are still there after two fillings: pouring does not use up a reagent.
  EXPECT_THAT(bag(), ElementsAre(kBeaker, kAceticAnhydride, kSulphuricAcid));
}

TEST_F(Beaker, OnlyStrongAcidBringsOutTheCodes) {
  carry({kBeaker, kWoodStrip, kPlayingCard});
  item(kBeaker).zt = beaker::Water;
  combine(kBeaker, kWoodStrip);
  EXPECT_EQ(item(kWoodStrip).zt, reactant::Dry);

  item(kBeaker).zt = beaker::SulphuricAcid;
  combine(kBeaker, kWoodStrip);
  // The digits are matched by their form alone, then the text in the cell is compared with the
  // item's own record.
  EXPECT_THAT(player.read("ck.mc.mc.t"), testing::MatchesRegex("[1-6]{3}"));
  EXPECT_EQ(player.read("wpl.mc1.mc.t"), item(kWoodStrip).re.text());

  combine(kBeaker, kPlayingCard);
  EXPECT_EQ(player.message(), "得到【浸泡过【浓硫酸】的扑克牌】。") << "the same click must not turn it over";
  clickPicture();
  player.snapshot("soaked-card");
  EXPECT_EQ(player.read("ck.mc.mc.t"), item(kPlayingCard).re.join());
  EXPECT_EQ(player.find("wpl.mc2.mc").frame(), 3);
}

TEST_F(Beaker, EachLiquidHasItsOwnEffectOnAPlate) {
  carry({kBeaker, 119});
  // The rows form a sequence, since the plate keeps its pattern between dips. Acetic acid brings a
  // blackened plate back to AsFound, but after the dilute acid has etched it neither sulphuric nor
  // acetic acid changes it.
  const std::pair<beaker::Content, metal::Pattern> dips[] = {
      {beaker::Water, metal::AsFound},     {beaker::SulphuricAcid, metal::Blackened},
      {beaker::Red, metal::Blackened},     {beaker::AceticAcid, metal::AsFound},
      {beaker::DiluteAcid, metal::Etched}, {beaker::SulphuricAcid, metal::Etched},
      {beaker::AceticAcid, metal::Etched}};
  for (const auto& [content, pattern] : dips) {
    item(kBeaker).zt = content;
    combine(kBeaker, 119);
    EXPECT_EQ(picture().frame(), pattern + 1) << content;
  }
  EXPECT_EQ(player.message(), "得到【浸泡过【醋酸】的金属片】。");
  clickPicture();
  EXPECT_EQ(item(119).zt, metal::Front);
  EXPECT_EQ(player.find("wpl.mc1.mc").frame(), 1);
}

}  // namespace
}  // namespace merrowin

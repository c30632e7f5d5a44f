/*
 * Uses supplies from the inspection picture and mixes reagents at a bench, following the scenes
 * that these actions start. use opens the scene, pick or choose answers its question, and
 * lastWords plays the rest and returns the final message. Stamina, pain and counts are set
 * directly beforehand, because they decide which answer a scene gives.
 */
#include "item/carrying.h"
#include "juqing/scripts/item_plot.h"

namespace merrowin {
namespace {

using namespace items;
using testing::ElementsAre;
using testing::StartsWith;

class Using : public Carrying {
 protected:
  void use(int supply) {
    // The picture may still be open from an earlier use, and then the supply is not inspected
    // again.
    if (Wpl::ck_item != supply) player.inspect(supply);
    player.click("ck.sy");
    player.playScene();
  }

  /// Picks a line, and stops at what follows it.
  void pick(int line) { player.click(Main::choiceLine(line)); }

  /// Plays the scene to its end and answers the last thing that the message line said.
  std::string lastWords() {
    std::string said;
    // now_plot is -1 when no scene is running; the limit of 2000 clicks stops the loop if a scene
    // does not end. Empty messages are passed over, so a line cleared at the close does not erase
    // the result.
    for (int clicks = 0; Plot::now_plot != -1 && clicks < 2000; ++clicks) {
      if (!player.message().empty()) said = player.message();
      player.clickAt(kBesideThePicture);
    }
    return said;
  }
};

TEST_F(Using, AMealRestoresMoreTheHungrierOneIs) {
  carry({});
  // The rows fit a gain of half the present stamina that stops at 70 but is at least 5: 20 gains
  // 10, 50 would reach 75 and is held at 70, and 100 still gains 5.
  const std::pair<double, double> meals[] = {{20, 30}, {33.3, 50}, {50, 70}, {64.9, 70}, {65, 70}, {100, 105}};
  for (const auto& [before, after] : meals) {
    Plot::power[cast::SuYu] = before;
    // rePower changes the stored stamina and also returns the gain, so both are checked. The
    // tolerance leaves room for rounding to a tenth.
    EXPECT_NEAR(_5_ItemPlot::rePower(cast::SuYu), after - before, 0.11);
    EXPECT_NEAR(Plot::power[cast::SuYu], after, 0.11);
  }
}

TEST_F(Using, FoodIsEatenOnlyWhenSomeoneAcceptsIt) {
  carry({kFood}, cast::Daming);
  use(kFood);
  player.clickAt(kBesideThePicture);
  EXPECT_EQ(Main::zt, Main::Inspecting);

  // At 70.1 Daming turns the meal down, and the count must stay at 1.
  Plot::power[cast::Daming] = 70.1;
  use(kFood);
  player.choose("莫大明");
  EXPECT_EQ(item(kFood).re, 1);

  // Half of 40.5 is 20.25, reported as 20.3, which brings him to 60.75, reported as 60.8.
  Plot::power[cast::Daming] = 40.5;
  use(kFood);
  player.snapshot("who-eats");
  pick(1);
  EXPECT_THAT(lastWords(), StartsWith("大明食用了【干粮】，体力恢复20.3%，当前体力值60.8，体能状态【"));
  EXPECT_EQ(player.read("wpl.mc0.t"), "x0");
  EXPECT_TRUE(player.sees("ck.back"));
  EXPECT_FALSE(player.sees("ck.sy"));
}

TEST_F(Using, AMealComesOnlyFromTheShownBag) {
  carry({kFood}, cast::Daming);
  // The shown bag is noted and put back later, so the meal comes from Daming's bag whichever one
  // the next two calls leave in view.
  const int owner = Wpl::now_wpl;
  Plot::f_addMan({cast::SuYu});
  item(kFood).gt(cast::SuYu, false);
  Wpl::changeWpl(owner);
  Plot::power[cast::Daming] = 40.5;
  use(kFood);
  player.choose("莫大明");
  lastWords();
  EXPECT_EQ(player.read("wpl.mc0.t"), "x0");
  EXPECT_TRUE(player.sees("ck.back"));
  EXPECT_FALSE(player.sees("ck.sy")) << "苏钰's meal is in her own bag";
  // The total equals her own share, which proves that the unit eaten was his.
  EXPECT_EQ(item(kFood).f_owner(cast::SuYu), item(kFood).re.integer());
}

TEST_F(Using, MedicineIsOnlyForAHeadache) {
  carry({kPainkiller}, cast::Linglong);
  Plot::f_addMan({cast::SuYu});
  Plot::pain[cast::Linglong] = 80;
  use(kPainkiller);
  pick(1);
  EXPECT_EQ(lastWords(), "苏钰不需要服用这个药物。");
  use(kPainkiller);
  // The refused dose was not used up, so the one painkiller carried is still there for this second
  // attempt.
  pick(2);
  EXPECT_EQ(lastWords(), "玲珑服用了【止痛药】，头痛症状缓解。");
  EXPECT_EQ(Plot::pain[cast::Linglong], 0);
  EXPECT_EQ(item(kPainkiller).re, 0);
}

TEST_F(Using, TheBoxKeepsTheLastSixSumsThatTheCoinsShowed) {
  carry({kCopperCoins});
  use(kCopperCoins);
  std::vector<int> sums;
  for (int throws = 0; throws < 7; ++throws) {
    pick(1);
    player.waitFrames(8);
    player.snapshot("coins-spinning");
    EXPECT_FALSE(Plot::showSelect);
    player.waitUntil([] { return Plot::showSelect; });
    int sum = 0;
    // A coin showing 正 counts 3 and the other side 2, so a throw lies between 6 and 9; two 正 and
    // one reverse make 8.
    for (int k = 0; k < 3; ++k) sum += picture().part("b", k).label() == "正" ? 3 : 2;
    sums.push_back(sum);
  }
  player.snapshot("coins");
  player.choose("结束占卜");
  // Seven throws were made and six are kept, so the first sum must have dropped out.
  EXPECT_EQ(Main::miti(105).re_arr.integers(), std::vector(sums.begin() + 1, sums.end()));
  EXPECT_EQ(item(kCopperCoins).re, 3);
  EXPECT_TRUE(player.sees("ck.sy"));
}

TEST_F(Using, ExhaustionForcesARestEveryTime) {
  carry({});
  for (const int rests : {1, 2}) {
    // The rest lifts stamina to 30, so it is lowered again before the second round.
    Plot::power[cast::SuYu] = 20;
    player.clickAt(kBesideThePicture);
    EXPECT_EQ(lastWords(), "【休息片刻，苏钰的疲劳程度有所缓解。】");
    EXPECT_EQ(Plot::power[cast::SuYu], 30);
    EXPECT_EQ(Plot::rest, rests);
  }
}

class Bench : public Using {
 protected:
  void stock(std::vector<int> things) {
    carry(std::move(things), cast::Linglong);
    // However tired she is, the doctor goes on working.
    Plot::power[cast::Linglong] = 10;
    // The rectangle gives the group an area to be hit; compound clicks on it.
    Main::view().addGroup("m60_4").addRect({250, 150, 100, 100}, 0);
  }

  std::string compound(int page, int line) {
    player.click("mc.r.m60_4");
    player.playScene();
    if (page == 2) player.choose("下一页");
    pick(line);
    return lastWords();
  }
};

TEST_F(Bench, ItNamesWhatIsMissing) {
  stock({kAceticAnhydride});
  EXPECT_EQ(compound(1, 1), "缺少【水杨酸】【浓硫酸】。");
  EXPECT_EQ(compound(1, 2), "缺少【浓硫酸】【清水】。");
  EXPECT_EQ(compound(2, 2), "缺少【绿色药剂】。");
  EXPECT_THAT(bag(), ElementsAre(kAceticAnhydride));
}

TEST_F(Bench, ItMakesAcidsInTheBeakerAndPillsFromTheReagents) {
  stock({kBeaker, kSalicylicAcid, kAceticAnhydride, kSulphuricAcid});
  for (const auto& [line, acid] : {std::pair(2, beaker::DiluteAcid), std::pair(3, beaker::AceticAcid)}) {
    // Both recipes turn the water in the beaker into an acid, so it has to be filled again for the
    // second round.
    item(kBeaker).zt = beaker::Water;
    EXPECT_EQ(compound(1, line), "【配制成功！】");
    EXPECT_EQ(player.find("wpl.mc0.mc").frame(), acid);
  }
  compound(1, 1);
  EXPECT_THAT(bag(), ElementsAre(kBeaker, kSalicylicAcid, kPainkiller));
  EXPECT_EQ(compound(1, 1), "缺少【水杨酸】。");
}

}  // namespace
}  // namespace merrowin

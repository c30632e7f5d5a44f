/*
 * Checks how stamina and headaches are counted and shown, who stands in which window of the party,
 * and what a character's card says. `Party` and `Card` are the `Rehearsal` fixture under two more
 * names, so the tests share its game but are listed as separate suites. Values are written
 * straight into `Plot::power` and `Plot::pain`, then read back as the player would see them.
 */
#include <gmock/gmock.h>

#include "core/markup.h"
#include "juqing/common/profile.h"
#include "juqing/common/ren_wu_jian_jie.h"
#include "juqing/rehearsal.h"

namespace merrowin {
namespace {

using namespace cast;
using testing::HasSubstr;
using Party = Rehearsal;
using Card = Rehearsal;

TEST_F(Party, StaminaHasALetterAtEveryValue) {
  // Each letter includes its upper bound: 20 is still E and 20.1 already D, 80 is B and 80.1 is A.
  // Values below 0 or above 100 keep the outermost letters.
  const std::pair<double, std::string> cases[] = {{-25, "F"}, {0, "F"},    {0.1, "E"}, {20, "E"}, {20.1, "D"},
                                                  {80, "B"},  {80.1, "A"}, {100, "A"}, {105, "A"}};
  for (const auto& [stamina, letter] : cases) {
    Plot::power[Lead] = stamina;
    EXPECT_EQ(markup::plain(Plot::show_powerLevel(Lead, 2)), letter) << stamina;
  }
}

TEST_F(Party, ChargesKeepOneDecimalAndNeverStopTracking) {
  EXPECT_EQ(Plot::powerText(Lead), "50");
  // Ten charges of 0.1 take 50 to 49. A value that has been worn down shows its decimal, "49.0",
  // while an untouched one shows "50".
  for (int i = 0; i < 10; ++i) Plot::f_change();
  EXPECT_EQ(Plot::powerText(Lead), "49.0");
  EXPECT_EQ(Plot::pain[Lead], Plot::kUntracked);

  Plot::power[Lead] = -0.6;
  // The sum is -0.2 and stays at F. Had -0.6 been raised to 0 first, 0.4 would read E.
  Plot::f_change({Lead}, 0.4);
  EXPECT_EQ(player.read("ranks_mc.t0"), "F");
}

TEST_F(Party, IsTiredAtTwentyStaminaOrAHeadacheBeyondAHundred) {
  Plot::f_addMan({Linglong});
  Plot::now_js = Linglong;
  Plot::pain[Linglong] = 96;
  Plot::f_change();
  EXPECT_EQ(player.find("mc.red").frame(), 2);
  EXPECT_EQ(Plot::f_tired(), -1);
  // The first change left the headache within a hundred; this second one takes it beyond, and only
  // then is she named.
  Plot::f_change();
  EXPECT_EQ(Plot::f_tired(), Linglong);
  Plot::power[Daming] = 20;
  EXPECT_EQ(Plot::f_tired(), Daming);
}

TEST_F(Party, TheLeadTakesTheFirstWindow) {
  // The lead leaves and comes back last in the list, yet has to stand in the first window. A
  // window's frame is the character's number plus one, and frame 1 is an empty window.
  play({screenplay::subMan({Lead}), screenplay::addMan({Weichen, Lead})});
  int window = 0;
  for (const int frame : {Lead + 1, Daming + 1, Weichen + 1, 1}) {
    EXPECT_EQ(Main::MC.part("ranks_mc.mc", window++).frame(), frame);
  }
}

TEST(Zodiac, ChangesAfterEachSignsLastDay) {
  // Pairs such as January 19 and 20 lie on both sides of a change. February 29 is a valid day,
  // while February 30, April 31 and month 13 give an empty sign.
  const std::tuple<int, int, std::string_view> cases[] = {
      {1, 19, "摩羯座"},  {1, 20, "水瓶座"}, {3, 27, "白羊座"}, {6, 21, "双子座"}, {12, 21, "射手座"},
      {12, 23, "摩羯座"}, {2, 29, "双鱼座"}, {2, 30, ""},       {4, 31, ""},       {13, 1, ""}};
  for (const auto& [month, day, sign] : cases) EXPECT_EQ(zodiacSign(month, day), sign) << month << "/" << day;
}

TEST_F(Card, OpensFromTheShownBagsFaceAndPreviewsOutfits) {
  // The first click only brings up this character's bag; a click on the face whose bag is already
  // shown opens the card.
  player.click("ranks_mc.mc1");
  EXPECT_EQ(player.find("wpl.js.mc.mc").frame(), 2);
  player.click("ranks_mc.mc1");
  EXPECT_EQ(player.read("/mc.card.t_name"), "莫大明（幼年）");
  EXPECT_THAT(
      player.read("/mc.card.t_info"),
      HasSubstr("性别：男\n年龄：12岁\n生日：5月27日（双子座）\n身高：155厘米\n体重：60千克\n体力：50%【C】\n简介："));
  // There are two outfits, so the second click leads back to the name the card opened with.
  for (const char* name : {"莫大明", "莫大明（幼年）"}) {
    player.click("/mc.card.rw");
    EXPECT_EQ(player.read("/mc.card.t_name"), name);
  }
  player.click("/mc.card.t_info");
  EXPECT_FALSE(player.find("/mc.card"));
  EXPECT_EQ(Main::zt, Main::Exploring);
}

TEST(CardOfASavedGame, ShowsAWornDownStaminaWithItsDecimalAfterALoadToo) {
  Player player;
  player.explore({.route = 3, .room = 201, .cam = 3});
  for (int i = 0; i < 10; ++i) Plot::f_change();
  // Set after the charges, so that this value is whole and must show no decimal beside the other's
  // 49.0.
  Plot::power[Daming] = 47;
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    if (loaded) player.saveRestartAndLoad();
    for (const auto& [character, shown] : {std::pair{Lead, "体力：49.0%"}, {Daming, "体力：47%"}}) {
      Main::cast().spawn<RenWuJianJie>(character);
      EXPECT_THAT(player.read("/mc.card.t_info"), HasSubstr(shown));
      player.click("/mc.card.t_info");
    }
  }
}

TEST_F(Card, ShowsATrackedHeadache) {
  // Beyond a hundred the figure stops at 100 and a plus sign follows, so 104 reads "100%+".
  for (const auto& [pain, shown] : {std::pair{100, "晕眩：100%\n"}, {104, "晕眩：100%+\n"}}) {
    Plot::pain[Linglong] = pain;
    Main::cast().spawn<RenWuJianJie>(Linglong);
    EXPECT_THAT(player.read("/mc.card.t_info"), HasSubstr(shown));
    player.click("/mc.card.t_info");
  }
}

}  // namespace
}  // namespace merrowin

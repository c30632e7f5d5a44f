/*
 * Plays hiding places, hints and assisted solving through the clicks of a simulated player. Tests
 * take up a position, open the puzzle, let its scene run and then read messages, items and the
 * static state of Main, Plot and GetTips. The last test walks the puzzle registry instead.
 */
#include "item/ids.h"
#include "item/item.h"
#include "juqing/common/get_tips.h"
#include "juqing/scripts/miti_plot.h"
#include "miti/greeter.h"
#include "support/puzzle_test.h"
#include "world/room.h"

namespace merrowin {
namespace {

using Hiding = PuzzleTest;

// Leaves the player at the warning, so that each test decides how to answer it.
class Hints : public PuzzleTest {
 protected:
  /// After a look at the puzzle, puts up the button of assisted solving and takes up its offer, as far as the warning.
  void askForHelp() {
    open();
    close();
    GetTips::djTips = Main::MC.add("ui/story/hint");
    player.click(GetTips::djTips);
    player.playScene();
    player.choose("放弃思考，使用角色代解功能");
  }
};

TEST_F(Hiding, APlaceGivesItsItemOnceAndALockedOneNothing) {
  standBefore(56, 23, 2);
  open();
  EXPECT_EQ(player.message(), "柜子锁住了。");
  player.standIn(24, 2);
  open();
  click("mc");
  EXPECT_TRUE(Main::item(103).taken());
  close();
  open();
  EXPECT_EQ(player.message(), "没有其它东西了……");
}

TEST_F(Hiding, APlaceWithoutARowForThisWorldDoesNothing) {
  standBefore(56, 23, 2);
  // The world changes before the player steps in again, so the place is looked up under the new
  // one.
  Main::world = worlds::kPast;
  player.standIn(23, 2);
  open();
  EXPECT_EQ(player.message(), "");
  EXPECT_EQ(Main::zt, Main::Exploring);
}

TEST_F(Hiding, TheCurtainDropsItsBadgeAtTheFifthPullOfOneVisit) {
  standBefore(109, 13, 1);
  const auto pull = [this](int times) {
    for (int i = 0; i < times; ++i) player.click("mc.r.m109");
    settle();
  };
  pull(4);
  player.standIn(12, 1);
  player.standIn(13, 1);
  pull(4);
  EXPECT_TRUE(Main::item(44).hide);
  // This is the ninth pull in all but the fifth since coming back: leaving the room starts the
  // count again.
  pull(1);
  EXPECT_FALSE(Main::item(44).hide);
}

TEST_F(Hints, PlayOnceByThemselvesAndAgainFromTheIcon) {
  standBefore(38, 23, 3);
  Plot::now_js = cast::Annie;
  const Plot& hints = Main::plot(Plot::kHints);
  for (int visit = 0; visit < 2; ++visit) {
    open();
    close();
    player.playScene();
    settle();
    // The count stays at 1 on the second visit too, since the hint no longer starts by itself.
    EXPECT_EQ(hints.starts(14), 1);
  }
  player.click("mitiTips");
  EXPECT_EQ(player.read("td"), "【解谜提示】");
  player.playScene();
  EXPECT_EQ(hints.starts(14), 2);
  // One row is kept although the hint played twice. It begins with the room, camera and puzzle
  // given to standBefore and ends with the scene counted above.
  EXPECT_EQ(GetTips::arr, Value::filled(1, {23, 3, 38, 0, 14}));
}

TEST_F(Hints, TheTileTellsTwoRoutesOfThePistol) {
  for (const int route : {2, 3}) {
    player.explore({.route = route, .room = 38, .cam = 1});
    Plot::now_js = route;
    Main::plot(Plot::kHints).ck_item = items::kLooseTile;
    Main::item(items::kLooseTile).re = 1;
    player.clickAt({300, 300});
    EXPECT_EQ(Plot::now_plot, Plot::kHints) << route;
    player.playScene();
    EXPECT_EQ(Main::plot(Plot::kHints).starts(_4_MitiPlot::kTileWriting), 1) << route;
  }
}

TEST_F(Hints, AssistedSolvingWarnsOnceAndCounts) {
  standBefore(50, 16, 1);
  askForHelp();
  player.choose("已知悉，卡关了，使用角色代解功能");
  EXPECT_EQ(Plot::dj, 1);
  expectSolved(1, 49);
}

TEST_F(Hints, AssistedSolvingTellsWhatTheSolutionDidThenLiftsItsBlackScreen) {
  standBefore(50, 16, 1);
  Main::plot(Plot::kAssist).ck_item = items::kMasterKey;
  GetTips::djTips = Main::MC.add("ui/story/hint");
  player.clickAt({300, 300});
  EXPECT_EQ(Main::plot(Plot::kAssist).ck_item, items::kNone) << "the button went, and with it the item it offered";

  askForHelp();
  player.click(Main::choiceLine(1));
  // The second half matters after the last line, when the scene has ended and no longer becomes
  // ready.
  const auto ready = [] { return Plot::zt == Plot::State::Ready || Plot::now_plot == -1; };
  player.waitUntil(ready);
  std::vector<std::pair<std::string, double>> told;
  while (Plot::now_plot != -1) {
    player.clickAt({300, 490});
    player.waitUntil(ready);
    // The click comes before the reading, so the line already showing is not recorded. The second
    // look at the plot keeps out whatever remains on screen once it has ended.
    if (Plot::now_plot != -1) told.emplace_back(player.message(), player.find("jq.black").alpha());
  }
  const std::vector<std::pair<std::string, double>> inTurn{{"门锁解除。", 1}, {"", 0}, {"【谜题已被成功破解。】", 0}};
  EXPECT_EQ(told, inTurn);
  EXPECT_EQ(puzzle().zt, 1);
}

TEST(Registry, OnlyThreeSlotsLackAPuzzle) {
  Player player;
  player.explore({});
  const Miti& placeholder = Main::miti(0);
  std::vector<int> empty = Greeter::range(Miti::kCount);
  std::erase_if(empty, [&](int slot) {
    const Miti& puzzle = Main::miti(slot);
    EXPECT_EQ(puzzle.index, slot);
    // typeid on a reference compares the real classes, so slots whose object has the same class as
    // slot 0 stay in the list.
    return typeid(puzzle) != typeid(placeholder);
  });
  EXPECT_EQ(empty, (std::vector{0, 3, 5}));
}

}  // namespace
}  // namespace merrowin

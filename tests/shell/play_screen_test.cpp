/*
 * Checks how the play screen shares out clicks among hotspots, items, portraits, scenes and
 * puzzles, and how it sets itself up and clears itself away. Most tests put the player in room 2,
 * act with the pointer and then read the static state of Main, Room, Plot and Wpl. Where a test
 * has to know whether a puzzle was reached, a counting Witness stands in slot 0 of Main's puzzles.
 */
#include <gmock/gmock.h>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "sl/settings.h"
#include "support/player.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

// Seen from camera 1 of room 2, no hotspot lies here, so a click goes on to the puzzles. From
// camera 2 the same click starts the opening scene.
constexpr Point kCeiling{420, 90};
constexpr int kMasterKey = 0;

/// Takes the place of the empty slot 0, and counts what the play screen offers it.
class Witness final : public Miti {
 public:
  Witness() : Miti(0) {}

  // Call this only after the game has been started, since a new game fills the registry. Main owns
  // the Witness, so the returned reference is good only as long as slot 0 keeps it.
  static Witness& install() {
    Main::_miti.front() = std::make_unique<Witness>();
    return Main::miti<Witness>(0);
  }

  SavedShape savedShape() const override { return {}; }
  void showMiti() override {}
  void solve(Point /*at*/) override { ++releases; }
  void mouseDown(Point /*at*/) override { ++presses; }

  int releases = 0;
  int presses = 0;
};

TEST(PlayScreen, ANewGameFillsItsRegistriesByNumber) {
  Player player;
  player.startGame();
  ASSERT_EQ(Main::_item.size(), 164U);
  ASSERT_EQ(Main::_miti.size(), 116U);
  ASSERT_EQ(Main::_plot.size(), 71U);
  // Everything is looked up by number, so each entry must stand at the position that its own index
  // names.
  for (int k = 0; k < Item::kCount; ++k) EXPECT_EQ(Main::item(k).index, k);
  for (int k = 0; k < Miti::kCount; ++k) EXPECT_EQ(Main::miti(k).index, k);
  for (int k = 0; k < Plot::kCount; ++k) EXPECT_EQ(Main::plot(k).plot_index, k);
  EXPECT_EQ(Room::view(), (View{-2, 1, 3}));
  EXPECT_EQ(Wpl::cellOf(20), 0);
}

TEST(PlayScreen, NothingOfAFinishedGameStaysSubscribed) {
  Player player;
  player.reachMenu();
  // Counted in the menu before the game, because the menu has subscriptions of its own and the end
  // has to match this number, not zero.
  const int before = stage().subscriptionCount();
  player.startGame();
  player.wait(2000);
  player.clickAt(kCeiling);
  // Ends the game without an ending, which leads back to the menu.
  Main::begin = false;
  player.wait(2000);
  ASSERT_EQ(Game::zt, Game::Menu);
  EXPECT_EQ(stage().subscriptionCount(), before);
  EXPECT_EQ(Game::MC.children().size(), 1U);
}

TEST(PlayScreen, PuzzlesHearOnlyReleasesThatNothingElseHasTaken) {
  Player player;
  player.explore({.room = 2, .cam = 1, .items = {kMasterKey}});
  const Witness& puzzle = Witness::install();
  player.clickAt(kCeiling);
  EXPECT_EQ(puzzle.releases, 1);

  // The turn uses up this release. If it went further, it would start the scene that waits at
  // camera 2; a second click is needed for that, and now_plot stays at -1 until then.
  player.click("mc.r.h1");
  EXPECT_EQ(Room::cam, 2);
  EXPECT_EQ(Plot::now_plot, -1) << "the turn to the photo wall must not also start its scene";
  player.clickAt(kCeiling);
  EXPECT_EQ(Plot::now_plot, Plot::kOpening);
  player.playScene();
  EXPECT_EQ(puzzle.releases, 1) << "neither a turn nor a scene, from its first click to its last";

  player.standIn(2, 1);
  player.inspect(kMasterKey);
  ASSERT_EQ(Main::zt, Main::Inspecting);
  // Counted afresh once the item is open, so that only the two clicks made during the inspection
  // are judged.
  const int releases = puzzle.releases;
  player.clickAt(kCeiling);
  player.click("ck.back");
  EXPECT_EQ(puzzle.releases, releases);
}

TEST(PlayScreen, PressesGoToPuzzlesInTheViewUnlessAnItemIsInspected) {
  Player player;
  player.explore({.room = 2, .cam = 1, .items = {kMasterKey}});
  const Witness& puzzle = Witness::install();
  player.clickAt(kCeiling);
  EXPECT_EQ(puzzle.presses, 0);
  // Presses reach a puzzle only while its group is in the view; m0 belongs to the Witness in slot
  // 0.
  Main::view().addGroup("m0");
  player.clickAt(kCeiling);
  EXPECT_EQ(puzzle.presses, 1);

  player.inspect(kMasterKey);
  const int presses = puzzle.presses;
  player.clickAt(kCeiling);
  EXPECT_EQ(puzzle.presses, presses);
}

TEST(PlayScreen, ASelectionLastsForOneReleaseAndBlocksHotspots) {
  Player player;
  player.explore({.room = 2, .cam = 1, .items = {kMasterKey}});
  player.select(kMasterKey);
  ASSERT_EQ(Wpl::now_item, kMasterKey);
  // With an item selected, the hotspot receives the item and not a plain click: the camera stays,
  // the message reports no effect and the selection is gone.
  player.click("mc.r.h1");
  EXPECT_EQ(Room::cam, 1);
  EXPECT_EQ(Wpl::now_item, items::kNone);
  EXPECT_EQ(player.message(), "没有效果。");

  player.select(kMasterKey);
  // A release here also drops the selection, but without the message.
  player.clickAt({500, 25});
  EXPECT_EQ(Wpl::now_item, items::kNone);
  EXPECT_NE(player.message(), "没有效果。");
}

TEST(PlayScreen, AKeptMessageSurvivesExactlyOneRelease) {
  Player player;
  player.explore({.room = 2, .cam = 1});
  Main::say("还在");
  Main::t_t = true;
  player.clickAt(kCeiling);
  EXPECT_EQ(player.message(), "还在");
  EXPECT_TRUE(Main::messageLine().background());
  player.clickAt(kCeiling);
  EXPECT_EQ(player.message(), "");
  EXPECT_FALSE(Main::messageLine().background());
}

TEST(PlayScreen, ThePlayersNameIsShownLiterallyInMessages) {
  Player player;
  player.explore({});
  // A name that looks like markup has to appear character by character; read as markup, it would
  // vanish or turn into another sign.
  Plot::name.at(0) = "<b>&lt;";
  Main::item(kMasterKey).gt();
  EXPECT_THAT(player.message(), testing::StartsWith("<b>&lt;得到"));
}

TEST(PlayScreen, APortraitShowsItsBagAndThenItsCard) {
  Player player;
  player.explore({.route = Line::kWarehouseRoute, .room = 2, .cam = 1});
  // The point is kept because the same spot is clicked three times: to switch to the bag, to open
  // the card and to close it.
  const Point boy = player.aim("ranks_mc.mc1");
  player.clickAt(boy);
  EXPECT_EQ(Wpl::now_wpl, cast::Daming);
  EXPECT_EQ(player.message(), "【切换背包】");
  player.clickAt(boy);
  EXPECT_EQ(Main::zt, Main::Locked);
  player.clickAt(boy);
  EXPECT_EQ(Main::zt, Main::Exploring);
}

TEST(PlayScreen, ChoicesStandOnPlatesAndLightUpUnderThePointer) {
  Player player;
  player.reachMenu();
  // Has to be set before the game starts, so that the opening scene offers the choice of skipping
  // it.
  Settings::setOpeningSeen();
  player.startGame();
  player.playScene();
  ASSERT_TRUE(Plot::showSelect);
  EXPECT_TRUE(player.sees("plate2"));
  EXPECT_FALSE(player.sees("plate3"));
  // Moving from the first choice to the second must also take the light off the first.
  player.hover("s1");
  player.hover("s2");
  EXPECT_FALSE(Main::choiceLine(1).background());
  EXPECT_EQ(Main::choiceLine(2).background(), 0x00FFFFU);

  player.choose("跳过开场剧情");
  EXPECT_TRUE(Room::at(2, 2));
  EXPECT_FALSE(player.sees("plate2"));
}

TEST(PlayScreen, TheBlackFadeLocksTheInputUntilItsLastFrame) {
  Player player;
  player.explore({.room = 2, .cam = 1});
  const Clip black = player.find("black");
  black.play();
  // Stops one frame short of the end, where the input must still be locked. A few frames later it
  // is free and the clip is back on frame 1 for its next use.
  player.waitUntil([&] { return black.frame() == black.frameCount() - 1; });
  EXPECT_EQ(Main::zt, Main::Locked);
  EXPECT_FALSE(player.sees("fx"));
  player.waitFrames(5);
  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_EQ(black.frame(), 1);
}

TEST(PlayScreen, TheFlashlightIsABeamOnlyWhereItIsDark) {
  struct Case {
    std::string_view world;
    int route;
    bool phone;
    int frame;
  };
  // Frames 3 and 4 are the beams, for desktop and phone; frame 1 is no beam. The nightmare has a
  // beam only on route 1 and only on a desktop.
  for (const Case& c : {Case{worlds::kPast, 1, false, 3}, Case{worlds::kPast, 1, true, 4},
                        Case{worlds::kGe, 5, false, 1}, Case{worlds::kNightmare, 1, false, 3},
                        Case{worlds::kNightmare, 1, true, 1}, Case{worlds::kNightmare, 2, false, 1}}) {
    Player player({.phone = c.phone});
    player.explore({.route = c.route, .room = 2, .cam = 1});
    Main::world = c.world;
    player.moveTo({100, 200});
    player.waitFrames(1);
    const Clip flashlight = player.find("mc.xg2.mc");
    EXPECT_EQ(flashlight.frame(), c.frame) << c.world << " on route " << c.route;

    // While locked, the light ignores the pointer and stays where it was: the earlier pointer at y
    // 200 gives 150 in the view's coordinates. A beam keeps its frame, but frame 1 changes to 2.
    Main::zt = Main::Locked;
    player.moveTo({300, 300});
    player.waitFrames(1);
    EXPECT_EQ(flashlight.position(), (Point{100, 150}));
    EXPECT_EQ(flashlight.frame(), c.frame == 1 ? 2 : c.frame);
  }
}

}  // namespace
}  // namespace merrowin

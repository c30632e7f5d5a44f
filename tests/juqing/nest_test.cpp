/*
 * Plays the warehouse story by clicking through the game's own screen, and checks which scene each
 * click starts, where the party then stands, and which doors, items and drawn views it leaves. The
 * fixture puts each test in room 201, and its helpers write straight into the shared state of
 * `Main`, `Plot` and the puzzles, so that a test can begin in the middle of the story. `sceneAt`
 * notes the scene that a click has started before playing it. A changed picture is looked for only
 * after the view is entered anew, so state set by hand comes before `standIn`.
 */
#include "juqing/scripts/nest.h"

#include <gmock/gmock.h>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/scripts/miti_plot.h"
#include "miti/games/whiteboard.h"
#include "miti/miti.h"
#include "miti/scenery/hidden_items.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/door.h"
#include "world/map.h"
#include "world/room.h"

namespace merrowin {
namespace {

using enum _36_Nest::Scene;
using namespace cast;
using testing::ElementsAre;

/// The boss's jacket pocket, in the rows of the hiding places.
constexpr int kBossPocket = 15;

class Warehouse : public testing::Test {
 protected:
  // The member `player` is already built when this body runs, so each test explores with a new
  // one.
  Warehouse() { player.explore({.route = 3, .room = 201, .cam = 2}); }

  static Plot& story() { return Main::plot(Plot::kWarehouse); }
  static DoorState door(int number) { return Main::door().state(number); }
  static void have(std::initializer_list<int> items) {
    for (const int item : items) Main::item(item).gt(-1, false);
  }
  // Adds a showing to each scene instead of setting a flag, so a scene named twice counts twice:
  // `saw({kRibbon, kRibbon, kShoe})` on fresh counts leaves `kRibbon` at 2 and `kShoe` at 1.
  static void saw(std::initializer_list<int> scenes) {
    for (const int scene : scenes) ++story().done.at(scene);
  }

  /// As after the first climb into the sewer.
  void aloneIn(int room, int cam) {
    saw({kLiftManhole, kIntoSewer});
    // One manhole from each of the two sets that the mirror swaps, 311 to 314 and 321 to 324.
    for (const int manhole : {311, 321}) Main::door().openPassage(manhole);
    // The party is recorded twice, as the ordered list `now_ranks` and as a state for each
    // character in `ranks`. Both are set, or the two would disagree about Daming.
    Plot::now_ranks = {Lead};
    Plot::ranks[Daming] = Plot::kAbsent;
    // Comes last, so that the view is entered with the state set above already in place.
    player.standIn(room, cam);
  }

  /// Takes the item from the hiding place in view, where the player stands, and looks again from the next camera:
  /// the place shows what it holds until it is taken, and stands bare after.
  void takeFromHidingPlace(int item, int otherCam, const char* holding, const char* bare) {
    // Room and camera are copied because `Room` follows the player: after the move to `otherCam`
    // it could no longer say where to return.
    const int room = Room::room;
    const int cam = Room::cam;
    EXPECT_EQ(player.find("mc.r.s_m56").frame(), 1) << holding;
    player.click("mc.r.s_m56");
    player.click("mc.r.m56.mc");
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Main::item(item).taken());
    player.standIn(room, otherCam);
    player.standIn(room, cam);
    EXPECT_EQ(player.find("mc.r.s_m56").frame(), 2) << bare;
  }

  /// Clicks, plays the scene that this starts as far as a choice, and answers which one it was.
  int sceneAt(Point at) {
    player.clickAt(at);
    // Read between the click and the playing, as the scene may be over once `playScene` returns.
    // `index` is used only while this story is the running one; otherwise the answer is
    // `kNoScene`.
    const int scene = Plot::now_plot == Plot::kWarehouse ? story().index : kNoScene;
    player.playScene();
    // A scene can stop at a choice, or at an ending that switches `begin` off, so either of these
    // ends the wait as well as an unlocked screen does.
    player.waitUntil([] { return Main::zt != Main::Locked || Plot::showSelect || !Main::begin; });
    return scene;
  }
  int sceneOn(const std::string& part) { return sceneAt(player.aim("mc.r." + part)); }
  int sceneAnywhere() { return sceneAt({300, 490}); }

  int useOn(int item, const std::string& part) {
    player.select(item);
    return sceneOn(part);
  }
  void pickKey(int number) {
    // The menu shows keys 1 to 3, 4 and 5, 6 and 7, and the rest on four pages. Key 2 needs no
    // turning, key 6 is beyond 3 and 5 and needs two turns, key 10 needs three. The count holds
    // only if the menu stands on its first page when this is called.
    for (const int lastOfPage : {3, 5, 7}) {
      if (number > lastOfPage) player.choose("下一页");
    }
    player.choose(std::to_string(number) + "#");
  }

  /// All that the scene would say if it started now.
  static std::string saidIn(int slot, int scene) {
    // Only spoken and narrated entries add text; `get_if` gives null for the other kinds, which
    // are passed over. The line break after each entry keeps a searched phrase from matching
    // across two of them.
    std::string said;
    for (const Entry& entry : Main::plot(slot).rehearse(scene)) {
      if (const auto* line = std::get_if<entry::Dialogue>(&entry)) said += line->text + "\n";
      if (const auto* line = std::get_if<entry::Narration>(&entry)) said += line->text + "\n";
    }
    return said;
  }

  /// The well as each filling and draining leaves it: its marks, the second marks, and washed clean.
  enum class Well { FirstMarks, SecondMarks, Washed };
  // Two fields tell the three states apart: the silver ring is hidden only with the first marks,
  // `re` of puzzle 111 is 1 only with the second, and a washed well has neither.
  static void wellIs(Well well) {
    Main::item(items::kSilverRing).hide = well == Well::FirstMarks;
    Main::miti(111).re = well == Well::SecondMarks ? 1 : 0;
  }

  Player player;
};

// The first click on the manhole lifts it and the second starts nothing; the scene that goes down
// into the sewer waits for a click anywhere, and leaves the lead alone in the party.
TEST_F(Warehouse, TheBoyStaysBehindAndFindsTheTapeOnTheThirdVisit) {
  EXPECT_EQ(sceneOn("d321"), kLiftManhole);
  EXPECT_EQ(sceneOn("d321"), kNoScene);
  EXPECT_EQ(sceneAnywhere(), kIntoSewer);
  EXPECT_TRUE(Room::at(208, 2));
  EXPECT_THAT(Plot::now_ranks, ElementsAre(Lead));

  for (int visit = 1; visit <= 4; ++visit) {
    player.standIn(208, 4);
    sceneOn("d322");
    EXPECT_EQ(sceneAnywhere(), kVisitDaming);
    // Each visit plays its scene once, so a second click on the spot must find nothing.
    EXPECT_EQ(sceneAnywhere(), kNoScene);
    // The comparison reads as 0 or 1: no tape on visits 1 and 2, exactly one on visit 3, and still
    // one on visit 4, so the tape is not handed out again.
    EXPECT_EQ(std::ranges::count(Wpl::get(), items::kPackingTape), visit >= 3) << visit;
  }
}

// Goes through the mirror and back. In room 206 manhole 313 is open and its counterpart 323 held;
// after the return to 208 the whole 31x set is held and the whole 32x set open.
TEST_F(Warehouse, TheMirrorSwapsTheSewerAndItsManholes) {
  aloneIn(208, 5);
  Main::miti(110).zt = 1;
  EXPECT_EQ(sceneAnywhere(), kGhost);
  EXPECT_TRUE(Room::at(206, 1));
  player.standIn(206, 3);
  EXPECT_EQ(sceneOn("d314"), kPushManhole);
  EXPECT_EQ(door(313), DoorState::Open);
  EXPECT_EQ(door(323), DoorState::Held);

  have({items::kGoldRing});
  EXPECT_EQ(sceneAnywhere(), kWhisper);
  player.standIn(206, 5);
  EXPECT_EQ(sceneAnywhere(), kGhostAgain);
  EXPECT_TRUE(Room::at(208, 1));
  for (const int held : {311, 312, 313, 314}) EXPECT_EQ(door(held), DoorState::Held);
  for (const int open : {321, 322, 323, 324}) EXPECT_EQ(door(open), DoorState::Open);
}

TEST_F(Warehouse, FishingAtTheGapLeadsStepByStepToTheValve) {
  Main::miti(110).zt = 1;
  saw({kGhost});
  aloneIn(206, 1);
  const Item& stick = Main::item(items::kStick);
  // The mirror and the hole are in different views of room 206, so each try at the mirror first
  // walks to camera 5. The caller has to walk back for the hole unless a scene has done so.
  const auto inMirror = [this](const std::string& part) {
    player.standIn(206, 5);
    return sceneOn("m110." + part);
  };

  EXPECT_EQ(sceneOn("hole"), kBodyInWell);
  player.standIn(206, 1);
  EXPECT_EQ(sceneOn("hole"), kRingOutOfReach);
  // The same click brings the ribbon once the stick is in the bag; without it nothing starts.
  EXPECT_EQ(inMirror("mc1"), kNoScene);
  have({items::kStick});
  player.standIn(206, 1);
  EXPECT_EQ(sceneOn("hole"), kStickTooShort);
  EXPECT_EQ(inMirror("mc1"), kRibbon);
  EXPECT_EQ(stick.zt, items::stick::WithRibbon);
  // With the ribbon still on the stick the shoe cannot be fished for. The hole has to be visited
  // first, where `kRibbon` plays a second time; only then does `mc2` answer.
  EXPECT_EQ(inMirror("mc2"), kNoScene);
  player.standIn(206, 1);
  EXPECT_EQ(sceneOn("hole"), kRibbon);
  EXPECT_EQ(inMirror("mc2"), kShoe);
  EXPECT_EQ(stick.zt, items::stick::Bare);
  EXPECT_EQ(std::ranges::count(Wpl::get(), items::kStick), 1);
  // There is no `standIn` before this click: the scene at the mirror has already brought the
  // player back to the view with the hole.
  EXPECT_EQ(sceneOn("hole"), kShoe);
  EXPECT_TRUE(Room::at(206, 1));

  Main::miti(111).zt = 1;
  // The full well may be looked at again and again, but the coin comes only with the first look,
  // so two looks leave one coin in the bag.
  for (int look = 0; look < 2; ++look) EXPECT_EQ(sceneOn("hole"), kWellFull);
  EXPECT_EQ(std::ranges::count(Wpl::get(), items::kChipCoin), 1);
}

TEST_F(Warehouse, ALookIntoTheWellTellsWhatIsNewOnlyOnce) {
  saw({kRibbon, kRibbon, kShoe});
  for (const auto& [well, news] : {std::pair{Well::FirstMarks, "是她刻的"}, {Well::Washed, "又被冲掉"}}) {
    wellIs(well);
    // Both the clue and the count of looks go back to a first look, or the second well of the loop
    // would start with what the first one left.
    Main::miti(_113_September::kIndex).re = 0;
    story().done.at(kShoe) = 1;
    EXPECT_THAT(saidIn(Plot::kWarehouse, kShoe), testing::HasSubstr(news));
    // That look showed the wall; from then on it is known.
    Main::miti(_113_September::kIndex).re = _113_September::kClueSeen;
    for (int look = 2; look <= 3; ++look) {
      story().done.at(kShoe) = look;
      EXPECT_THAT(saidIn(Plot::kWarehouse, kShoe), testing::Not(testing::HasSubstr(news))) << look;
    }
  }
}

// The talk depends on what is left to do at the well: while marks are on the wall it plans another
// washing, and once they are gone it must not.
TEST_F(Warehouse, TheWhiteboardTalkFitsAWellWashedBeforeOrAfter) {
  // Either phrase counts as such a plan, since the wording differs with the state of the well.
  const auto plansToWash = testing::AnyOf(testing::HasSubstr("再放一次水"), testing::HasSubstr("开阀的新刻度"));
  for (const Well well : {Well::FirstMarks, Well::SecondMarks}) {
    wellIs(well);
    EXPECT_THAT(saidIn(Plot::kHints, _4_MitiPlot::kWhiteboard), plansToWash) << static_cast<int>(well);
  }
  wellIs(Well::Washed);
  Main::miti(111).zt = 1;
  EXPECT_THAT(saidIn(Plot::kHints, _4_MitiPlot::kWhiteboard), plansToWash) << "filled again, not yet drained";
  Main::miti(111).zt = 0;
  // Whether the clean wall has been looked at or not, a washed and drained well needs no further
  // plan.
  for (const int seen : {0, _113_September::kClueSeen}) {
    Main::miti(_113_September::kIndex).re = seen;
    EXPECT_THAT(saidIn(Plot::kHints, _4_MitiPlot::kWhiteboard), testing::Not(plansToWash)) << seen;
  }
}

TEST_F(Warehouse, ItsViewsDrawWhatTheStoryHasChanged) {
  // With `kGirl` unseen, a click in room 203 would start that scene instead of reaching the
  // cabinet.
  saw({kGirl, kGirlSpeaks});
  aloneIn(203, 1);
  takeFromHidingPlace(items::kPhoto, 2, "the corner of the photograph under the cabinet", "the gap, bare");

  player.standIn(204, 1);
  const Miti& board = Main::miti(_113_September::kIndex);
  // Days count from 0, so `b0` stands for the first day. A mark is drawn exactly where the board's
  // record for that day is a list.
  for (int day = 0; day < 30; ++day) {
    EXPECT_EQ(player.sees("mc.r.t_m113.b" + std::to_string(day)), board.re_arr[day].isList()) << "day " << day + 1;
  }
  Main::miti(_113_September::kIndex).zt = _113_September::TurnedOver;
  // The board was turned over while in view; its picture is compared after leaving and coming
  // back.
  player.standIn(204, 5);
  player.standIn(204, 1);
  EXPECT_EQ(player.find("mc.r.t_m113").frame(), 2) << "the board's back";

  player.standIn(205, 1);
  EXPECT_EQ(player.find("mc.r.d309").frame(), 1);
  Main::door().set(309, DoorState::Open);
  player.standIn(205, 2);
  player.standIn(205, 1);
  EXPECT_EQ(player.find("mc.r.d309").frame(), 2) << "the main door, open";

  saw({kAmbush});
  player.standIn(205, 3);
  EXPECT_FALSE(player.sees("mc.r.tape"));
  // The ambush alone does not put the tape on the pillar; the alarm has to be seen as well.
  saw({kAlarm});
  player.standIn(205, 2);
  player.standIn(205, 3);
  EXPECT_TRUE(player.sees("mc.r.tape")) << "the tape that she slipped, on the pillar";
}

TEST_F(Warehouse, TheBossKeysHangFromHerPocketUntilTheyAreTaken) {
  saw({kAmbush, kAlarm});
  // The pocket is an ordinary hiding place, filled here by hand before its view is entered.
  Main::miti(_56_HiddenItem::kIndex).re_arr.at(kBossPocket) = _56_HiddenItem::Full;
  player.standIn(205, 5);
  takeFromHidingPlace(items::kGoldRing, 3, "the ring of keys in her pocket", "her pocket, empty");
}

TEST_F(Warehouse, TheGirlMayBeLeftAloneFromTheSecondLookOn) {
  aloneIn(203, 1);
  EXPECT_EQ(sceneAnywhere(), kGirl);
  EXPECT_FALSE(Plot::showSelect);
  // The first look offered no choice; from the second on there are two lines. Picking `s1` keeps
  // the story running, while `s2` ends it at once, which shows as `now_plot` being -1.
  for (const auto& [line, goesOn] : {std::pair{"s1", true}, {"s2", false}}) {
    EXPECT_EQ(sceneOn("mln"), kGirl);
    player.click(line);
    EXPECT_EQ(Plot::now_plot != -1, goesOn);
    player.playScene();
  }

  Main::door().openPassage(305);
  Plot::f_addMan({Daming, Weichen});
  EXPECT_EQ(sceneOn("d306"), kGirlSpeaks);
  EXPECT_TRUE(Room::at(203, 1));
}

TEST_F(Warehouse, TheGirlsCellShowsTheStickWithoutTakingItForHer) {
  aloneIn(203, 1);
  player.clickAt({300, 490});
  std::vector<std::string> told;
  while (Plot::now_plot == Plot::kWarehouse) {
    // Two clicks in a row can find the same line on the screen, so a line is noted only when it
    // differs from the last one noted.
    if (const std::string line = player.message(); !line.empty() && (told.empty() || told.back() != line))
      told.push_back(line);
    player.clickAt({300, 490});
  }
  EXPECT_THAT(told, testing::Contains(testing::HasSubstr("木棍")));
  // Whatever the lines say of the stick, it is still for the player to pick up.
  EXPECT_THAT(told, testing::Each(testing::Not(testing::HasSubstr("捡上"))));
  EXPECT_FALSE(Main::item(items::kStick).taken());
  player.waitUntil([] { return Main::zt == Main::Exploring; });
  player.click("mc.r.mc1");
  EXPECT_TRUE(Main::item(items::kStick).taken());
}

// Key 1 is tried on 303, and 2, 6 and 10 on 301, each starting with the first page of the menu.
// The next use of the ring on 301 brings the ambush in place of the menu.
TEST_F(Warehouse, ThreeSilverKeysBringTheBossWhoLocksTheMainDoor) {
  aloneIn(205, 1);
  have({items::kSilverRing});
  EXPECT_EQ(sceneOn("d309"), kMainDoorOpen);
  player.choose("跑了再说");
  ASSERT_TRUE(Room::at(205, 2));

  EXPECT_EQ(useOn(items::kSilverRing, "d303"), kKeysPage1);
  pickKey(1);
  for (const int key : {2, 6, 10}) {
    EXPECT_EQ(useOn(items::kSilverRing, "d301"), kKeysPage1);
    // One page forward and one back ends on the first page, from which `pickKey` counts.
    player.choose("下一页");
    player.choose("上一页");
    pickKey(key);
  }
  EXPECT_EQ(useOn(items::kSilverRing, "d301"), kAmbush);
  EXPECT_TRUE(Room::at(205, 5));

  player.standIn(205, 1);
  EXPECT_EQ(sceneOn("d309"), kMainDoorLocked);
  // The scene at the locked door is told once; a later click on the door starts nothing.
  EXPECT_EQ(sceneOn("d309"), kNoScene);
  have({items::kGoldRing});
  EXPECT_EQ(sceneAnywhere(), kGoldRing);
}

// Key 10 appears twice: it frees Daming if the shard has been read, and leads to ending 14 if not.
// Key 1 leads there even after reading.
TEST_F(Warehouse, AGoldKeyMustBeRightAndKnownToBeRight) {
  for (const auto& [read, key, opens] : {std::tuple{true, 10, true}, {true, 1, false}, {false, 10, false}}) {
    // A wrong key leaves the game at an ending, so each case begins with a new exploration.
    player.explore({.route = 3, .room = 205, .cam = 2, .items = {items::kGoldRing}});
    aloneIn(205, 2);
    // Holding the gold ring would otherwise start its own scene at the next click.
    saw({kGoldRing});
    Main::item(items::kGoldRing).re = {10, 1, 2};
    Main::item(items::kMirrorShard).re = read;
    useOn(items::kGoldRing, "d301");
    pickKey(key);
    EXPECT_EQ(Line::now_ending, opens ? -1 : 14);
    if (!opens) continue;
    // Freeing Daming may already have played as part of the click on the door; only if it has not
    // is another click needed.
    if (!story().seen(kDamingFreed)) sceneAnywhere();
    EXPECT_THAT(Plot::now_ranks, ElementsAre(Lead, Daming));
  }
}

TEST_F(Warehouse, CompanionsWaitInTheCorridorWhileSheGoesDown) {
  saw({kDamingFreed, kWeichenFreed});
  for (const std::vector<int>& boys : {std::vector<int>{Daming}, {Weichen}, {Daming, Weichen}}) {
    // Puts the party back to the lead alone, so companions from the round before do not stay in
    // it.
    aloneIn(204, 2);
    Plot::f_addMan(boys);
    const std::vector<int> party = Plot::now_ranks;
    EXPECT_EQ(sceneOn("d317"), kPartCompany);
    EXPECT_EQ(Room::room, 207);
    EXPECT_THAT(Plot::now_ranks, ElementsAre(Lead));

    player.standIn(205, 1);
    EXPECT_EQ(sceneAnywhere(), kReunion);
    // Compares the lists whole: the same companions are back, and in the same order.
    EXPECT_EQ(Plot::now_ranks, party);
    EXPECT_EQ(sceneAnywhere(), kNoScene);
    EXPECT_EQ(Main::map().plot[208], 1);
  }
}

// With Daming along the vent is refused; alone, the lead goes through to room 203 without a scene.
TEST_F(Warehouse, TheVentFollowsTheParty) {
  Main::door().openPassage(315);
  player.standIn(204, 3);
  EXPECT_EQ(sceneOn("d316"), kVentTooNarrow);
  aloneIn(204, 3);
  EXPECT_EQ(sceneOn("d316"), kNoScene);
  EXPECT_EQ(Room::room, 203);
}

TEST_F(Warehouse, TheDiaryCanBeReadInAnyCompany) {
  aloneIn(204, 2);
  have({items::kMemoryStick});
  EXPECT_EQ(sceneOn("cam"), kNoScene);
  // Nobody is taken out between rounds, so the party grows: the lead alone, then with Weichen,
  // then with both.
  for (const std::vector<int>& joining : {std::vector<int>{}, {Weichen}, {Daming}}) {
    Plot::f_addMan(joining);
    player.standIn(204, 2);
    EXPECT_EQ(useOn(items::kMemoryStick, "cam"), kDiary);
  }
  // Read from the store itself, which shows that the diary was recorded there without the test
  // saving the game.
  EXPECT_EQ(player.platform.store.read("qvl3_0")["collectionGot"][1], 3);
}

TEST_F(Warehouse, ThePanelIsLeftAsItWasUntilItOpensTheWayOut) {
  player.standIn(205, 4);
  const Value cells = Main::miti(114).re_arr;
  EXPECT_EQ(sceneOn("m114"), kPanel);
  EXPECT_EQ(Main::miti(114).re_arr, cells);

  // Marks the panel as solved by hand; the next click anywhere then plays the escape and reaches
  // ending 2.
  Main::miti(114).zt = 1;
  EXPECT_EQ(sceneAnywhere(), kEscape);
  EXPECT_EQ(Line::now_ending, 2);
}

}  // namespace
}  // namespace merrowin

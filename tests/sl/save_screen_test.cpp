/*
 * Works the save, load and chapter pages by clicking their clips, then compares what the cards and
 * messages say with what the fake store holds on disk. A click on a slot brings up a question or a
 * refusal, and only the yes button writes or loads. The store can be told to refuse writes or to
 * treat a file as damaged, which lets the tests follow a failure through to the retry. Slot 1
 * belongs to the autosave, while the numbered slots after it are filled by hand.
 */
#include <gmock/gmock.h>

#include "juqing/line.h"
#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/option.h"
#include "shell/play_time.h"
#include "sl/auto_save.h"
#include "sl/sl.h"
#include "support/base/messages.h"
#include "support/player.h"
#include "world/room.h"

namespace merrowin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Saving : public testing::Test {
 protected:
  Saving() {
    player.explore({.route = 3, .room = 201});
    player.settle();
  }

  // Closes the page and the options again, so the game is back in play and the next step can open
  // them anew.
  void saveInto(int slot) {
    player.openOption("t_save");
    player.confirmSlot(slot);
    player.click("sl.back_btn");
    player.click("options.t_back");
  }

  // The three lines of a card are place, time and route mark. A slot without a save reads
  // "Local:", "Date:" and an empty line.
  std::vector<std::string> card(int slot) const {
    const std::string path = "sl.b" + std::to_string(slot);
    return {player.read(path + ".m"), player.read(path + ".d"), player.read(path + ".line")};
  }

  // Refers to the stored record itself, so a test can also spoil the file by assigning through it.
  Record& onDisk(int slot) { return store.disk[SL::slotName(slot)]; }

  Player player;
  FakeStore& store = player.platform.store;
};

TEST_F(Saving, AsksThenShowsTheSaveOnItsCardAndStaysOpen) {
  // A fixed time makes the card's text predictable: month and day stay unpadded, the clock gets
  // two digits, giving "2027.3.1  09:05:03".
  player.platform.system.time = {2027, 3, 1, 9, 5, 3};
  player.openOption("t_save");
  EXPECT_THAT(card(5), ElementsAre("Local:", "Date:", ""));
  // The autosave's slot cannot be chosen for saving: no question appears and its frame stays dim.
  player.click("sl.b1");
  EXPECT_FALSE(player.sees("sl.tips.yes"));
  EXPECT_EQ(player.find("sl.b1.kuang").alpha(), 0.5);

  player.click("sl.b5");
  EXPECT_EQ(player.read("sl.tips.tt"), "确定存档到档案5？");
  player.click("sl.tips.yes");
  EXPECT_THAT(card(5), ElementsAre(Room::tt[201], "2027.3.1  09:05:03", "Y"));
  player.hover("sl.b5");
  player.waitFrames(1);
  EXPECT_EQ(player.find("sl.b5.kuang").alpha(), 1);
  player.snapshot("save-page");

  // The same slot is occupied now, so the question changes from saving to overwriting.
  player.click("sl.b5");
  EXPECT_EQ(player.read("sl.tips.tt"), "档案5已有内容，\n确定覆盖？");
  player.snapshot("save-question");
  player.click("sl.tips.no");
  player.click("sl.back_btn");
  EXPECT_TRUE(Main::cast().find<Option>());
  EXPECT_FALSE(Time::running());
}

TEST_F(Saving, ARefusedWriteKeepsTheQuestionAndTheOldGame) {
  saveInto(2);
  const Record old = onDisk(2);
  // Moving to room 12 makes the refused save distinguishable from the old one, which was made in
  // room 201.
  player.standIn(12, 1);
  player.settle();
  player.openOption("t_save");
  store.refusesWrites = true;
  player.confirmSlot(2);
  // The question stays open after a refusal, so the player can press yes again once there is
  // space.
  EXPECT_TRUE(player.sees("sl.tips.yes"));
  EXPECT_EQ(player.read("sl.tt"), "无法写入档案2：磁盘已满，或存档文件夹只读。");
  player.snapshot("save-refused");
  EXPECT_EQ(card(2)[0], Room::tt[201]);
  EXPECT_EQ(store.read(SL::slotName(2)), old);

  store.refusesWrites = false;
  // Aims and releases in separate steps instead of using click, so the checks follow the release
  // directly and would catch a write that is put off.
  const Point yes = player.aim("sl.tips.yes");
  player.release(yes);
  EXPECT_EQ(player.read("sl.tt"), "");
  EXPECT_EQ(card(2)[0], Room::tt[12]);
  EXPECT_EQ(onDisk(2)["room"], Value(12)) << "it is on disk when the card shows it, not a frame later";
}

TEST_F(Saving, LoadsIntoTheRunningGameBehindACurtain) {
  saveInto(2);
  player.standIn(12, 1);
  player.settle();
  player.openOption("t_load");
  player.click("sl.b3");
  EXPECT_EQ(player.read("sl.tt"), "\n\n该位置无档案");
  player.snapshot("load-page");
  player.click("sl.b2");
  EXPECT_EQ(player.read("sl.tips.tt"), "确定读取档案2？");
  // Loading writes too, because the raised load count goes back into the slot. If that write is
  // refused the load does not happen, and the player is still in room 12.
  store.refusesWrites = true;
  player.click("sl.tips.yes");
  EXPECT_EQ(Room::room, 12);
  EXPECT_THAT(player.read("sl.tt"), HasSubstr("无法写入档案2"));

  store.refusesWrites = false;
  player.click("sl.tips.yes");
  // The room has changed already while the curtain is still closed; the clock is checked only
  // after play has begun.
  EXPECT_EQ(Room::room, 201);
  EXPECT_TRUE(Main::waiting);
  EXPECT_FALSE(player.find("sl"));
  player.waitUntil([] { return Main::begin; });
  EXPECT_TRUE(Time::running());
  EXPECT_EQ(onDisk(2)["loadTime"], Value(1));
}

TEST_F(Saving, LeadsBackToTheMenuOrTheGalleryAndLoadsFromThere) {
  saveInto(2);
  player.restart();
  player.reachMenu();
  player.click("t_loadGame");
  // The back button returns to wherever the page was opened from, first the menu and then the
  // gallery.
  player.click("sl.back_btn");
  EXPECT_EQ(Game::zt, Game::Menu);
  player.click("t_finish");
  player.click("t_load");
  player.click("sl.back_btn");
  EXPECT_EQ(Game::zt, Game::Gallery);

  player.click("t_load");
  player.confirmSlot(2);
  EXPECT_EQ(Game::zt, Game::Playing);
  EXPECT_TRUE(Main::waiting);
  EXPECT_EQ(Room::room, 201);
  EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(Saving, ADamagedGameIsListedAsDamagedAndItsFileKept) {
  saveInto(2);
  saveInto(3);
  player.restart();
  // Slot 2 can be read but holds an impossible number, while slot 3 cannot be read at all. The
  // damage is done after the restart and before the menu, so the game meets it when it lists the
  // slots.
  onDisk(2).at("i_zt").at(18) = 4000;
  store.disk.erase(SL::slotName(3));
  store.damagedFiles.insert(SL::slotName(3));
  store.kept[SL::slotName(3)].push_back(Record());
  const CaughtMessages messages;
  player.reachMenu();
  player.click("t_loadGame");
  // Only a file that has a second name is said to be kept.
  EXPECT_THAT(card(2), ElementsAre("档案已损坏", "原文件保持原样", ""));
  EXPECT_THAT(card(3), ElementsAre("档案已损坏", "原文件已另行保留", ""));
  EXPECT_THAT(card(4), ElementsAre("Local:", "Date:", ""));
  player.click("sl.b2");
  EXPECT_FALSE(player.sees("sl.tips.yes"));
  EXPECT_EQ(player.read("sl.tt"), "\n\n档案2已损坏，无法读取");
  player.snapshot("load-damaged");
  // The warning names the exact entry, i_zt[18], and comes once although the slot is both listed
  // and clicked.
  EXPECT_THAT(messages.warnings, ElementsAre(HasSubstr("qvl3_2 is damaged: i_zt[18]")));
  EXPECT_TRUE(store.damaged(SL::slotName(2)));
  EXPECT_THAT(messages.diagnostics, testing::IsEmpty());
}

TEST_F(Saving, TheAutosaveIsWrittenAtOnceAndItsBannerLivesFor95Ticks) {
  player.wait(1000);
  player.standIn(12, 1);
  AutoSave::start();
  EXPECT_EQ(store.read(SL::slotName(1))["room"], Value(12));
  player.wait(55);
  EXPECT_EQ(player.find("/mc.autosave").position(), (Point{0, 80}));
  player.snapshot("autosave");
  // 55 + 890 is 945 ms and the banner is still there; 10 ms more makes 955 and it is gone. Its 95
  // ticks of 10 ms end between the two, at 950.
  player.wait(890);
  EXPECT_TRUE(player.find("/mc.autosave"));
  player.wait(10);
  EXPECT_FALSE(player.find("/mc.autosave"));
  EXPECT_EQ(onDisk(1)["room"], Value(12));
}

TEST_F(Saving, TheSlotsShowWhatIsOnDiskAndNotAnAutosaveThatTheDiskRefused) {
  store.refusesWrites = true;
  player.platform.system.time = {2027, 3, 1, 9, 5, 3};
  AutoSave::start();
  player.wait(100);
  player.openOption("t_load");
  EXPECT_THAT(card(1), ElementsAre("Local:", "Date:", ""));
  player.click("sl.b1");
  EXPECT_EQ(player.read("sl.tt"), "\n\n该位置无档案");
  player.click("sl.back_btn");
  player.click("options.t_back");

  // Written once the disk lets it, and refused the next time.
  store.refusesWrites = false;
  // One frame with a willing disk is enough for the waiting autosave of room 201 to be written.
  // The next one, from room 12 at 10:00, is refused and must not show on the card.
  player.waitFrames(1);
  store.refusesWrites = true;
  player.platform.system.time = {2027, 3, 1, 10, 0, 0};
  player.standIn(12, 1);
  AutoSave::start();
  player.wait(100);
  player.openOption("t_load");
  EXPECT_THAT(card(1), ElementsAre(Room::tt[201], "2027.3.1  09:05:03", "Y"));
  EXPECT_EQ(onDisk(1)["room"], Value(201));
}

TEST_F(Saving, AnAutosaveThatTheDiskRefusesIsToldInPlaceOfItsBannerAndWrittenOnceItCanBe) {
  player.standIn(12, 1);
  store.refusesWrites = true;
  AutoSave::start();
  player.wait(100);
  EXPECT_FALSE(player.find("/mc.autosave"));
  EXPECT_EQ(player.message(), "进度没能存进磁盘：磁盘已满，或存档文件夹只读。游戏会继续尝试保存。");
  player.snapshot("autosave-refused");
  EXPECT_NE(onDisk(1)["room"], Value(12));
  EXPECT_EQ(Main::zt, Main::Exploring);

  // The autosave is not started again here. The refused one is retried by itself and lands within
  // a frame.
  store.refusesWrites = false;
  player.waitFrames(1);
  EXPECT_EQ(onDisk(1)["room"], Value(12));
  player.clickAt({300, 490});
  AutoSave::start();
  player.wait(100);
  EXPECT_TRUE(player.find("/mc.autosave"));
  EXPECT_EQ(player.message(), "");
}

TEST_F(Saving, TheAutosaveKeepsADamagedFileThatNobodyHasLookedAt) {
  const CaughtMessages messages;
  // A room must be a number, so this text makes the autosave's slot damaged without any page
  // having been opened to find out. The autosave has to notice it alone and set the old record
  // aside before overwriting.
  onDisk(1).set("room", "attic");
  store.edit(SL::slotName(1)).set("room", "attic");
  AutoSave::start();
  player.waitFrames(1);
  ASSERT_EQ(store.kept[SL::slotName(1)].size(), 1U);
  EXPECT_EQ(store.kept[SL::slotName(1)].front()["room"], Value("attic"));
  EXPECT_EQ(onDisk(1)["room"], Value(201));
}

TEST_F(Saving, AChapterStartIsKeptByRouteAndPartAndLoadsFromItsOwnPage) {
  FlowChartSave::start();
  // A start in the prologue leaves no record of its own, so only the one from route 3 is found
  // below.
  Line::index = Line::kPrologue;
  FlowChartSave::start();
  player.waitFrames(1);
  std::vector<std::string> starts;
  for (const auto& named : store.disk) {
    if (named.first.starts_with("qvl3_f")) starts.push_back(named.first);
  }
  EXPECT_THAT(starts, ElementsAre("qvl3_f12"));

  player.restart();
  player.reachMenu();
  // The page is opened directly instead of through the menus, so the game state and the page's
  // mode are set by hand before it opens.
  Game::zt = Game::Overlay;
  SL::sl_mode = SL::ChapterStarts;
  SL::openScreen();
  player.snapshot("chapter-page");
  player.click("sl.b12");
  EXPECT_EQ(player.read("sl.tips.tt"), "从" + Plot::name[3] + "线第二章\n开始游戏？");
  player.click("sl.tips.yes");
  EXPECT_EQ(Line::index, 3);
}

TEST_F(Saving, HelpCanBeSkippedOnlyOnceItWasRead) {
  // Jumps to the help and lets one frame pass before anything inside it is looked for.
  const auto showHelp = [this] { player.find("sl.tips").gotoAndStop(3), player.waitFrames(1); };
  player.openOption("t_save");
  showHelp();
  EXPECT_FALSE(player.sees("sl.tips.mc.skip"));
  player.click("sl.tips.mc.go");
  player.snapshot("save-help");
  player.click("sl.tips.mc.ok");
  player.click("sl.back_btn");
  EXPECT_EQ(Settings::showTips(), 0.5);

  // The options are still open behind the page that was just closed, so the button is clicked
  // directly.
  player.click("options.t_save");
  showHelp();
  player.click("sl.tips.mc.skip");
  EXPECT_EQ(Settings::showTips(), 2);
}

}  // namespace
}  // namespace merrowin

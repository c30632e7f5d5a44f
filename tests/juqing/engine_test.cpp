/*
 * Checks how scenes are started, stepped through and closed, and when fast forward may take over.
 * open starts a scene from a list of entries, step plays one on, click sends a single bare click,
 * and play runs a whole scene. Completions are recorded in the settings and outlast a scene, so
 * opening the same one twice in a test gives different results.
 */
#include "juqing/line.h"
#include "juqing/rehearsal.h"
#include "shell/play_time.h"
#include "sl/settings.h"

namespace merrowin {
namespace {

using namespace screenplay;
using Engine = Rehearsal;
using FastForward = Rehearsal;

TEST_F(Engine, HoldsTheGameFromTriggerToEnd) {
  open({tell("一"), tell("二")});
  EXPECT_EQ(Main::zt, Main::Locked);
  EXPECT_FALSE(Time::running());
  EXPECT_FALSE(player.sees("mc.t_room"));
  EXPECT_EQ(player.message(), "");
  step();
  EXPECT_EQ(player.message(), "一");
  step();
  // The last line is on show but the scene is still open; saving belongs to the step that closes
  // it.
  EXPECT_FALSE(autosaved());

  step();
  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_TRUE(Time::running());
  EXPECT_TRUE(player.sees("mc.t_room"));
  EXPECT_TRUE(autosaved());
  EXPECT_EQ(Settings::plotDone(kSlot, 1, 3), 1);
  EXPECT_EQ(Settings::plotDone(kSlot, 1, 2), 0);
}

TEST_F(Engine, TheHigherSlotWins) {
  TestScript& lower = install(kSlot - 1);
  lower.cued = true;
  open({tell("一")});
  EXPECT_EQ(Plot::now_plot, kSlot);
  EXPECT_FALSE(lower.seen(1));
}

TEST_F(Engine, ASceneThatASlotLacksIsNeitherSeenNorUnseen) {
  const Plot& placeholder = Main::plot(20);
  EXPECT_TRUE(placeholder.unseen(1));
  EXPECT_FALSE(placeholder.seen(2));
  // Both answers are false for a scene that does not exist, so unseen must not be replaced by the
  // negation of seen.
  EXPECT_FALSE(placeholder.unseen(2));
}

TEST_F(Engine, TypesByCharactersAndLosesTheClicksMeanwhile) {
  open({say(Lead, "有风，就有路。"), tell("下一句")});
  click();
  click();
  click();
  // The first click shows the speaker's label at once; the other two arrive during the typing and
  // are dropped, not stored for later.
  EXPECT_EQ(line(), "殷颉：");
  EXPECT_FALSE(player.sees("next_tt"));
  player.wait(1000);
  EXPECT_EQ(line(), "殷颉：有风，就有路。");
  EXPECT_TRUE(player.sees("next_tt"));
}

TEST_F(Engine, AJumpCountsTheSceneThatItLeaves) {
  script->scenes[2] = {tell("另一场")};
  script->leadsTo = {{2, 2}};
  // s1 has no entry in leadsTo, so the jump falls through to the next line. Playing that round out
  // makes one completion, and leaving by s2 makes the second.
  for (const auto& [picked, shown, completions] : {std::tuple{"s1", "同一场", 0}, {"s2", "另一场", 2}}) {
    open({choice({"留", "走"}), jump(), tell("同一场")});
    step();
    player.click(picked);
    EXPECT_EQ(player.message(), shown);
    EXPECT_EQ(Settings::plotDone(kSlot, 1, 3), completions);
    player.playScene();
  }
  EXPECT_EQ(script->starts(2), 1);
}

TEST_F(Engine, AChoiceWaitsForAShownLineUnlessItsScriptCancels) {
  open({entry::Choice{{{"大明在", Daming}, {"玮辰在", Weichen}}}, jump(), tell("之后")});
  step();
  EXPECT_EQ(player.read("s1"), "大明在");
  // The second line is tied to Weichen and not offered here, so a click where it would stand must
  // leave the choice open.
  player.clickAt(player.find("s2").stageBounds().centre());
  click();
  EXPECT_TRUE(Plot::showSelect);

  script->cancels = true;
  click();
  EXPECT_EQ(Plot::now_plot, -1);
  EXPECT_EQ(player.read("s1"), "");
}

TEST_F(Engine, SkipsOneAutosaveWhenAskedTo) {
  play({noAutosave(), tell("一")});
  EXPECT_FALSE(autosaved());
  play({tell("二")});
  EXPECT_TRUE(autosaved());
}

TEST_F(Engine, SavesWaitWhileTheInspectionViewIsOpen) {
  Line::lineChange = true;
  play({gain(157), inspect(157)});
  EXPECT_EQ(Main::zt, Main::Inspecting);
  EXPECT_FALSE(autosaved());
  player.click("ck.back");

  // Inspecting -1 closes the view before the scene ends, so this time the saves go through and
  // lineChange is cleared.
  play({inspect(157), inspect(-1)});
  EXPECT_EQ(Main::zt, Main::Exploring);
  EXPECT_FALSE(player.platform.store.read("qvl3_f12").empty());
  EXPECT_FALSE(Line::lineChange);
}

TEST_F(FastForward, IsOfferedOnlyForACompletedSceneAndStopsAtChoices) {
  const Entries scene{say(Lead, "很长很长很长很长很长很长的一句话"),
                      tell("二"),
                      choice({"好"}),
                      jump(),
                      tell("三"),
                      stopFastForward(),
                      tell("四"),
                      tell("五")};
  open(scene);
  player.click("/mc.kuaiJin");
  player.wait(500);
  EXPECT_FALSE(Plot::auto_);
  // The first run is played to its end because completing the scene is what makes the button work
  // in the second.
  player.playScene();
  player.choose("好");

  open(scene);
  player.click("/mc.kuaiJin");
  // In fast forward the long line appears whole, without being typed.
  EXPECT_EQ(line(), "殷颉：很长很长很长很长很长很长的一句话");
  player.wait(500);
  ASSERT_TRUE(Plot::showSelect);
  player.click("s1");
  player.wait(500);
  // The stop entry lies before 四, so that line is shown normally and 五 is not reached.
  EXPECT_EQ(player.message(), "四");
}

TEST_F(FastForward, ExpertModeOffersItAtOnceAndItEndsWithTheScene) {
  Main::kj = true;
  open({tell("一"), pic("黑屏"), clear(), tell("二")});
  player.click("/mc.kuaiJin");
  player.waitUntil([] { return Main::zt == Main::Exploring; }, 4000);
  EXPECT_FALSE(Plot::auto_);
}

}  // namespace
}  // namespace merrowin

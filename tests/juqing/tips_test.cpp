/*
 * Follows the tips box through its steps: each tip waits for one action, and doing it, undoing it
 * or clicking elsewhere moves the box forward or back. The tests put a tip into a scene, act as
 * the player and compare the step that `current` reports.
 */
#include "item/item.h"
#include "juqing/common/tips_box.h"
#include "juqing/rehearsal.h"
#include "shell/waiting.h"
#include "sl/settings.h"

namespace merrowin {
namespace {

class Tips : public Rehearsal {
 protected:
  Tips() { Settings::setShowTipsBox(true); }

  static TipsBox::Tip current() {
    const TipsBox* box = Main::cast().find<TipsBox>();
    // A box that is gone counts as finished, so callers need no separate check for it.
    return box ? box->zt : TipsBox::kFinished;
  }
};

TEST_F(Tips, AdvanceUnseenWhileSwitchedOff) {
  Main::item(items::kMasterKey).gt();
  Settings::setShowTipsBox(false);
  play({screenplay::tip(TipsBox::kSelectKey)});
  // The step is taken although the box is hidden, so once switched on it shows its second line.
  player.select(items::kMasterKey);
  EXPECT_FALSE(player.sees("tipsBox"));

  Settings::setShowTipsBox(true);
  player.waitFrames(1);
  EXPECT_EQ(player.read("tipsBox.t"), "2.点击或拖动到此处，解开门锁");
  // A click on a blank place drops back to the first step.
  click();
  EXPECT_EQ(current(), TipsBox::kSelectKey);
}

TEST_F(Tips, ClosingTheInspectionViewStartsTheCombinationOver) {
  for (const int item : {items::kPlainTooth, items::kPoleStarBadge}) Main::item(item).gt();
  play({screenplay::tip(TipsBox::kInspectPart)});
  EXPECT_EQ(player.find("tipsBox").position(), (Point{60, 0}));
  player.inspect(items::kPoleStarBadge);
  EXPECT_EQ(current(), TipsBox::kSelectOtherPart);
  EXPECT_EQ(player.find("tipsBox").position(), (Point{0, 0}));
  player.click("ck.back");
  EXPECT_EQ(current(), TipsBox::kInspectPart);
}

TEST_F(Tips, HearTheReleaseThatMadeThem) {
  // Each pair holds the tip made and the step left after the same release has reached it: two are
  // finished by it, one ignores it, and `kPickRoom` falls back to `kOpenMap`.
  const std::pair<TipsBox::Tip, TipsBox::Tip> cases[] = {{TipsBox::kQuickMove, TipsBox::kFinished},
                                                         {TipsBox::kTravel, TipsBox::kFinished},
                                                         {TipsBox::kAskForHelp, TipsBox::kAskForHelp},
                                                         {TipsBox::kPickRoom, TipsBox::kOpenMap}};
  for (const auto& [made, left] : cases) {
    open({screenplay::tip(made)});
    step();
    EXPECT_EQ(current(), left) << made;
    step();
  }
  // The last pair left the box at `kOpenMap`, so opening the map moves it on.
  player.doubleClick("s_map");
  EXPECT_EQ(current(), TipsBox::kPickRoom);
}

TEST_F(Tips, EndAtACurtain) {
  play({screenplay::tip(TipsBox::kTakePhoto)});
  ASSERT_TRUE(player.sees("tipsBox"));
  Waiting::start();
  player.waitUntil([] { return Main::begin; });
  EXPECT_FALSE(player.find("tipsBox"));
}

}  // namespace
}  // namespace merrowin

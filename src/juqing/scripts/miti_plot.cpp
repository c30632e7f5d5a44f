/*
 * Decides which hint a click brings up, and starts it. trigger() asks hintDue(), which goes by
 * whose eyes the game is played through and then by the last puzzle or item; a due hint starts by
 * itself while unseen, and the icon can call it back. The hintOf methods test from top to bottom
 * and the first match wins, so their order is part of the rule. build() then gathers the entries
 * from the characters' methods, while log() records a hint's first showing with the state its
 * puzzle or item was in.
 */
#include "juqing/scripts/miti_plot.h"

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/common/get_tips.h"
#include "miti/locks/suit_panel.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kNoHint = _4_MitiPlot::kNoHint;

/// Whether the last click was on this puzzle, and it is in that state.
bool met(int puzzle, int state = 0) { return Miti::now_miti == puzzle && Main::miti(puzzle).zt == state; }

bool labelInView() { return static_cast<bool>(Main::miti(Miti::now_miti).label()); }

/// Whether the last click was on a star circle, and that route's circle is in this state.
bool metCircle(int route, int state) { return Miti::now_miti == 1 && Main::miti(1).re_arr[0][route - 1] == state; }

// Scene 27 explains how to read the paper slip, so it waits until puzzle 86 is in state 5; before
// that, 26 points to the adding machine.
int hintAtMansionDials() { return !met(82, 1) ? kNoHint : Main::miti(86).zt == 5 ? 27 : 26; }

int hintOfLingZi(Point at) {
  if (met(16)) return 1;
  if (!metCircle(5, 0)) return hintAtMansionDials();
  if (Room::room == 54 && at.y > Main::kViewArea.y) return 2;
  return Room::room == 55 ? 3 : kNoHint;
}

int hintOfLinglong() {
  if (met(1)) return 20;
  if (met(16)) return 21;
  if (met(67) && Main::item(items::kPlayingCard).taken()) return 22;
  if (met(76)) return 23;
  return met(73) ? 24 : kNoHint;
}

int hintOfLead() {
  if (met(113) && Plot::searchRanks(cast::Daming) && Plot::searchRanks(cast::Weichen)) return _4_MitiPlot::kWhiteboard;
  return met(114) && Main::item(items::kPhoto).taken() ? _4_MitiPlot::kSuitPanel : kNoHint;
}

}  // namespace

_4_MitiPlot::_4_MitiPlot() : Plot(kHints, 40) {}

void _4_MitiPlot::trigger(Point at) {
  if (Main::zt != Main::Exploring && Main::zt != Main::Resuming) return;
  const int due = hintDue(at);
  const bool asked = GetTips::mitiTips.hit(at) && Door::door == -1;
  if (!asked && !unseen(due)) return;

  const int scene = due != kNoHint ? due : GetTips::index;
  if (unseen(scene)) log(scene);
  if (scene == kTileWriting) Sounds::f_bgm(Sounds::kClear);
  start(scene);
  // Read after start(), the count includes this showing: at 2 the hint is a repeat, and only
  // repeats get the yellow heading.
  if (starts(scene) > 1) {
    Main::dialogueLine().setColor(0xFFFF00);
    Main::dialogueLine().setText("【解谜提示】");
    Main::MC["jq.rec"].setAlpha(1);
  }
  Wpl::ck_justOff = false;
}

void _4_MitiPlot::log(int scene) const {
  // A puzzle takes precedence over an item. Its record has five fields and an item's has three, so
  // whoever reads the list must tell them apart.
  if (const int puzzle = Miti::now_miti; puzzle != -1) {
    GetTips::arr.push({Room::room, Room::cam, puzzle, Main::miti(puzzle).zt, scene});
  } else if (ck_item != items::kNone) {
    GetTips::arr.push({ck_item, Main::item(ck_item).zt, scene});
  }
}

int _4_MitiPlot::hintDue(Point at) const {
  switch (now_js) {
    case cast::SuYu: return hintOfSuYu();
    case cast::Annie: return hintOfAnnie();
    case cast::Daming: return hintOfDaming();
    case cast::Xiaoyu: return hintOfXiaoyu();
    case cast::LingZi: return hintOfLingZi(at);
    case cast::Linglong: return hintOfLinglong();
    case cast::Lead: return hintOfLead();
    default: return kNoHint;
  }
}

int _4_MitiPlot::hintOfSuYu() const {
  const bool normal = Main::world == worlds::kNormal;
  // This also shuts out the item hints below: with puzzle 50 in state 0 and the waste paper in
  // `ck_item`, the answer is no hint, not 30.
  if (met(50) || (Miti::now_miti == 48 && normal)) return kNoHint;
  if (met(49) && normal) return 28;
  if (ck_item == items::kClockScore && !Main::item(ck_item).re_arr[0].text().empty()) return 19;
  if (ck_item == items::kWastePaper) return 30;
  return met(55) ? 31 : kNoHint;
}

int _4_MitiPlot::hintOfAnnie() const {
  if (met(16)) return 13;
  if (met(38)) return 14;
  if (met(37, 1) && Main::miti(38).zt == 0 && seen(14)) return 15;
  if (met(45) && labelInView()) return 16;
  return tileWasRead() ? kTileWriting : kNoHint;
}

int _4_MitiPlot::hintOfDaming() const {
  if (metCircle(3, 1)) return 6;
  if (met(20)) return labelInView() ? 4 : 5;
  if (met(22) && labelInView()) return Room::cam == 3 ? 7 : kNoHint;
  return tileWasRead() ? kTileWriting : kNoHint;
}

int _4_MitiPlot::hintOfXiaoyu() const {
  constexpr int kHollowBricks = 25;
  if (met(25)) return 8;
  if (met(30)) return 9;
  if (met(32) && labelInView()) return 12;
  if (!met(84) || labelInView()) return hintAtMansionDials();
  // A side effect inside a query: the room turns just before scene 25 plays for the first time.
  // Because the hint is unseen at that moment, trigger() goes on to start it, and later calls
  // leave the room as it is.
  if (unseen(kHollowBricks)) Main::room().turn();
  return kHollowBricks;
}

bool _4_MitiPlot::tileWasRead() const { return ck_item == items::kLooseTile && Main::item(ck_item).re == 1; }

void _4_MitiPlot::build(int scene) {
  if (scene == kTileWriting) return write(tileWriting());
  // This relies on scene numbers being distinct across the seven methods, so that at most one list
  // has content. The loop variable is a copy, because elements of an initializer list are const
  // and could not be moved from.
  for (Entries entries : {suYuThinks(scene), annieThinks(scene), damingThinks(scene), xiaoyuThinks(scene),
                          lingZiThinks(scene), linglongThinks(scene), leadThinks(scene)}) {
    write(std::move(entries));
  }
}

void _4_MitiPlot::setValue(int /*argument*/) { Main::miti<_114_PokerDecor>(_114_PokerDecor::kIndex).tryOneKey(); }

}  // namespace merrowin

/*
 * Plays the storyteller's hints while the player looks for the key to the prologue's locked door.
 * Each trigger asks `sceneDue` for the first hint whose condition holds and which has not been
 * seen, and starts that one at most. Nothing is tried once `Line::index` has left the prologue.
 */
#include "juqing/scripts/begin_tips.h"

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/common/tips_box.h"
#include "juqing/line.h"
#include "juqing/screenplay.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {

using namespace screenplay;

namespace {

constexpr int kScenes = 10;
constexpr int kMeetingRoom = 1;
constexpr int kCalendarCam = 2;
// The same door that `skipTutorial` opens in begin.cpp, so the two constants must agree.
constexpr int kPrologueDoor = 211;

}  // namespace

_9_BeginTips::_9_BeginTips() : Plot(kTutorial, kScenes) { info = "新手提示"; }

void _9_BeginTips::trigger(Point /*at*/) {
  if (Main::zt != Main::Exploring || Line::index != Line::kPrologue) return;
  if (const Scene scene = sceneDue(); scene != kNoScene) start(scene);
}

// The order decides when several hints are due: a player who first enters the meeting room at
// camera 2 gets `kFindBox`, and `kCalendar` waits for a later trigger.
_9_BeginTips::Scene _9_BeginTips::sceneDue() const {
  // Only the first place in the bag is looked at, so a master key further back does not count.
  const bool keyMade = Wpl::get().front() == items::kMasterKey;
  const bool atLockedDoor = Door::door == kPrologueDoor && Main::door().state(kPrologueDoor) == DoorState::Locked;
  if (Room::room == kMeetingRoom && !seen(kFindBox)) return kFindBox;
  if (Main::item(items::kCodeBox).taken() && !seen(kBoxTaken)) return kBoxTaken;
  if (Room::at(kMeetingRoom, kCalendarCam) && !seen(kCalendar)) return kCalendar;
  // Drops out once the key is made, whereas the hint at the door needs the finished key.
  if (Main::item(items::kPlainTooth).taken() && !keyMade && !seen(kToothFound)) return kToothFound;
  if (atLockedDoor && keyMade && !seen(kDoorLocked)) return kDoorLocked;
  return kNoScene;
}

void _9_BeginTips::build(int scene) {
  switch (scene) {
    case kFindBox: return module_1();
    case kBoxTaken: return module_2();
    case kCalendar: return module_3();
    case kToothFound: return module_4();
    case kDoorLocked: return module_5();
  }
}

void _9_BeginTips::module_1() {
  write({
      say(Voice, "啊，差点忘了，那扇门是锁着的。"),
      say(Voice, "钥匙被我收进了桌上的盒子里。就当是开场前的热身吧。"),
      tip(TipsBox::kPickUp, "拾取场景中的物品。"),
  });
}

void _9_BeginTips::module_2() {
  write({
      say(Voice, "对，就是这个密码盒。"),
      say(Voice, "我记性不好，所以把密码留在了墙上的日历里。"),
      tell("找到线索，打开密码盒吧。"),
      say(Narrator, "【提示：双击右侧物品栏中的物品，可以仔细查看。】"),
  });
}

void _9_BeginTips::module_3() {
  write({
      tell("日历上有四个日子被贴纸盖住了，像是某种线索。把它记录下来吧。"),
      tip(TipsBox::kTakePhoto, "使用拍照功能，记录场景中出现的线索。"),
  });
}

void _9_BeginTips::module_4() {
  write({
      say(Voice, "这是钥匙齿。和你身上那枚徽章拼在一起，才是一把完整的钥匙。"),
      tip(TipsBox::kInspectPart, "使用物品查看功能，组合物品。"),
  });
}

void _9_BeginTips::module_5() {
  write({
      say(Voice, "门可不认得你。先把钥匙拿在手上，再去开它。"),
      tip(TipsBox::kSelectKey, "使用物品解开机关。"),
  });
}

}  // namespace merrowin

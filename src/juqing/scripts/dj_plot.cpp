#include "juqing/scripts/dj_plot.h"

#include "item/item.h"
#include "juqing/common/get_tips.h"
#include "juqing/screenplay.h"
#include "miti/miti.h"
#include "shell/main_screen.h"

namespace merrowin {

using namespace screenplay;

void _6_DjPlot::trigger(Point at) {
  if (Main::inRoom()) now_miti = Miti::now_miti;
  if ((Main::zt != Main::Exploring && Main::zt != Main::Resuming) || !GetTips::djTips.hit(at)) return;
  canSolve = itemCanBeSolved() || (now_miti != -1 && Main::miti(now_miti).ff_re());
  start(kAsk);
}

bool _6_DjPlot::itemCanBeSolved() const { return ck_item != -1 && Main::item(ck_item).ff_re(); }

void _6_DjPlot::build(int scene) {
  switch (scene) {
    case kAsk: return write({choice({"放弃思考，使用角色代解功能", "暂不使用该功能"}), jump()});
    case kWarn:
      return write({
          say(Narrator, "【警告：一旦使用角色代解功能，通关后将无法获得评级和分数。】"),
          choice({"已知悉，卡关了，使用角色代解功能", "暂不使用该功能"}),
          jump(),
      });
    case kSolve: return write({pic("黑屏"), hook(), tell(""), clear(), sound("on"), tell("【谜题已被成功破解。】")});
    case kCannot: return write({tell("【因缺少相关道具或线索，该谜题暂时无法解开。】")});
    default: return;
  }
}

void _6_DjPlot::branch() {
  if (select != 1) {
    forgetTarget();
    cutShort();
  } else if (index == kAsk && unseen(kSolve)) {
    continueWith(kWarn);
  } else if (canSolve) {
    ++dj;
    continueWith(kSolve);
  } else {
    forgetTarget();
    continueWith(kCannot);
  }
}

void _6_DjPlot::setValue(int /*argument*/) {
  if (itemCanBeSolved()) {
    Main::item(ck_item).f_ok();
  } else if (now_miti != -1) {
    Main::miti(now_miti).f_ok();
  }
  // A lock that closes its own close-up hands the input back, but this scene is not over.
  Main::zt = Main::Locked;
  // The prefix has been taken: the entry that this step shows is the one at `num`.
  note.at(num) = tell(Main::messageLine().html());
  forgetTarget();
}

}  // namespace merrowin

/*
 * Decides which hint icon to offer, if any. Each call of `show` first removes the earlier icon and
 * the assist button, then walks the records in `arr` and stops at the first that matches the item
 * just inspected or the current puzzle. That record's last value, the scene, goes to `index`, and
 * an actor spawned with the icon hides it later. The matchers index into records unchecked and
 * rely on the two forms that `logShape` describes.
 */
#include "juqing/common/get_tips.h"

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {

namespace {

// The length tells the records apart: [item, state, scene] has three values, [room, camera,
// puzzle, state, scene] five.
constexpr int kItemRecordSize = 3;
constexpr int kHintScenes = 40;
/// Its hint is about the present, and would mislead in any other world.
constexpr int kMusicMan = 48;

/// Fades the icon for good as soon as the player leaves free exploration.
class MitiTips final : public Actor {
 public:
  explicit MitiTips(const Clip& icon) {
    // The icon is captured by value, so the actor keeps watching its own after `show` has put
    // another into `mitiTips`.
    keep(Main::MC.onFrame([this, icon] {
      if (icon.onStage() && Main::zt == Main::Exploring) return;
      icon.setAlpha(0);
      dismiss();
    }));
  }
};

// Matches only in the release that closed the inspection view with its back button, with no puzzle
// current and the item still in the recorded state.
bool matchesItem(const Value& record) {
  const int item = record[0].integer();
  return Wpl::ck_justOff && Miti::now_miti == -1 && item == Main::plot(Plot::kHints).ck_item &&
         record[1] == Main::item(item).zt;
}

bool matchesPuzzle(const Value& record, Point at) {
  const int puzzle = record[2].integer();
  return puzzle == Miti::now_miti && record[3] == Main::miti(puzzle).zt && at.y > Main::kViewArea.y &&
         Room::at(record[0].integer(), record[1].integer()) && (puzzle != kMusicMan || Main::world == worlds::kNormal);
}

}  // namespace

void GetTips::show(Point at) {
  // The exchange empties the static handle in the same step, so no later call finds a removed clip
  // there.
  std::exchange(mitiTips, Clip()).remove();
  const Clip assist = std::exchange(djTips, Clip());
  // The item that the button offered to solve goes with it.
  if (assist && Main::zt == Main::Exploring) Main::plot(Plot::kAssist).ck_item = items::kNone;
  assist.remove();
  if (Main::zt != Main::Exploring && Main::zt != Main::Resuming) return;
  for (const Value& record : arr.list()) {
    if (record.size() == kItemRecordSize ? !matchesItem(record) : !matchesPuzzle(record, at)) continue;
    mitiTips = Main::MC.add("ui/story/hint", "mitiTips");
    index = record.list().back().integer();
    Main::cast().spawn<MitiTips>(mitiTips);
    return;
  }
}

Shape GetTips::logShape() {
  const Shape state = Shape::integer(-99, 99);
  const Shape scene = Shape::integer(1, kHintScenes);
  const Shape item = Shape::tuple({Shape::integer(0, Item::kCount - 1), state, scene});
  const Shape puzzle = Shape::tuple(
      {Shape::integer(1, Room::total), Shape::integer(1, 99), Shape::integer(0, Miti::kCount - 1), state, scene});
  return Shape::list(0, kHintScenes, item | puzzle);
}

void GetTips::reset() {
  arr = Value::emptyList();
  mitiTips = djTips = Clip();
  index = -1;
}

}  // namespace merrowin

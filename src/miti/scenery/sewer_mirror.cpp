/*
 * The mirror's `zt`, the warehouse story and the items already taken decide which manholes and
 * which mirror frame the sewer shows. Clicking the corner with the shard mends the mirror, and
 * clicking it again in the real sewer takes the shard back out. Both changes set `zt` before they
 * call `showMiti`, which derives the whole picture from it.
 */
#include "miti/scenery/sewer_mirror.h"

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/scripts/nest.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The sewer as the mended mirror shows it, and as it really is.
constexpr int kMirrorSewer = 206;
constexpr int kRealSewer = 208;

enum Frame { kCornerMissing = 1, kTaped, kMisted };

}  // namespace

void _110_Mirror::showMiti() {
  const Plot& story = Main::plot(Plot::kWarehouse);
  const bool ghostHasLeft = story.seen(_36_Nest::kGhostAgain);
  spot().setAlpha(zt == Broken ? 1 : 0);
  // These manholes lead to the real sewer, and lie over those that lead to the other.
  for (const int door : {321, 323}) Main::view().find("d", door).setVisible(zt == Broken || ghostHasLeft);

  const Clip mirror = area();
  const bool hasKeys = Main::item(items::kGoldRing).taken();
  // A broken mirror takes precedence. A mended one is misted from the taking of the gold ring
  // until the ghost has left, and taped otherwise.
  mirror.gotoAndStop(zt == Broken ? kCornerMissing : hasKeys && !ghostHasLeft ? kMisted : kTaped);
  const bool ribbonOnStick = story.seen(_36_Nest::kRibbon) && !story.seen(_36_Nest::kShoe);
  // The ribbon shows only in a mended mirror, between the ribbon scene and the shoe scene, and
  // before the gold ring is taken.
  mirror["rw"].gotoAndStop(zt == Mended && !hasKeys && ribbonOnStick ? 2 : 1);
  mirror["lie"].setAlpha(Room::room == kMirrorSewer ? 0 : 1);
}

void _110_Mirror::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  say("一面镜子。");
  if (!area().find("mc").hit(at)) return;
  if (zt == Broken && holding(items::kMirrorShard)) return fitShard();
  // The mirror breaks only if `gt()` hands the shard over, so the shard is not lost.
  if (zt == Mended && Room::room == kRealSewer && Main::item(items::kMirrorShard).gt()) {
    zt = Broken;
    showMiti();
  }
}

void _110_Mirror::fitShard() {
  // The tape need not be in hand; it is enough that it has been taken.
  if (!Main::item(items::kPackingTape).taken()) {
    Wpl::sub_now_item();
    return say("似乎还需要借助些什么，才能将碎片成功按上。", "lock");
  }
  zt = Mended;
  Wpl::subItem(items::kMirrorShard);
  showMiti();
  say("成功按上了碎片。", "on");
}

}  // namespace merrowin

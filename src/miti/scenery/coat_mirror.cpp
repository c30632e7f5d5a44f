/*
 * Moves a coat between the figure in the mirror and the player, and the passage of one door with
 * it: taking the coat holds the passage, returning it opens it. With the coat off and not in hand,
 * a click searches the mirror for finds instead.
 */
#include "miti/scenery/coat_mirror.h"

#include "item/item.h"
#include "item/wpl.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kDaughtersDoor = 41;
constexpr int kFinds = 4;

}  // namespace

void _53_Body::showMiti() {
  StagedObject::showMiti();
  for (const Clip& mirror : faces()) {
    mirror.setVisible(Main::world == worlds::kNormal);
    mirror.find("mc").gotoAndStop(1);
  }
}

void _53_Body::solve(Point at) {
  // Even a click that misses the mirror puts away the last find.
  if (area() && Main::scene().hit(at)) area().find("mc").gotoAndStop(1);
  if (!area().visibleAndHit(at)) return;
  if (zt == CoatOn) return takeCoat();
  if (holding(items::kCoat)) return returnCoat();
  examine(at);
}

void _53_Body::takeCoat() {
  if (!Main::item(items::kCoat).gt()) return;
  zt = CoatOff;
  Main::door().setPassage(kDaughtersDoor, DoorState::Held);
  showMiti();
}

void _53_Body::returnCoat() {
  Wpl::subItem(items::kCoat);
  zt = CoatOn;
  Main::door().openPassage(kDaughtersDoor);
  showMiti();
  say("穿上了风衣。", "on");
}

void _53_Body::examine(Point at) {
  const auto find = firstHit(area(), "p", kFinds, at, 1);
  if (!find) return;
  // Finds count from 1, so find 2 shows frame 3 and frame 1 stays free for none.
  area()["mc"].gotoAndStop(*find + 1);
  say("发现了什么……", *find == lastFind_ ? "" : "确定");
  lastFind_ = *find;
}

}  // namespace merrowin

/*
 * Derives the look of scenery from the world, the doors, the plot and other puzzles, and answers
 * clicks with a line. It saves nothing, so showMiti() works everything out anew at each call. The
 * tests pick a view by room and camera, and a view that none of them names is left as it is.
 * Clicks go first to the object's own area and then to the numbered parts of the view.
 */
#include "miti/scenery/common_tips.h"

#include "item/ids.h"
#include "item/item.h"
#include "juqing/scripts/nest.h"
#include "miti/locks/hand_wheels.h"
#include "miti/scenery/sewer_mirror.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kDaughtersRoom = 11;
constexpr int kDungeon = 155;
constexpr int kReagentRoom = 162;
constexpr int kSecondCell = 202;
constexpr int kCorridor = 205;
constexpr int kBench = 4;
constexpr int kMainDoor = 309;

const Plot& story() { return Main::plot(Plot::kWarehouse); }

bool eitherOpen(int door, int twin) { return Main::door().isOpen(door) || Main::door().isOpen(twin); }

/// The banquet hall and the east corridor decay differently in each of the mansion's worlds.
int frameOfMansionWorld() {
  // Any world but the three named gives 4, so the caller has to sort out the worlds that have no
  // frame here.
  return Main::world == worlds::kGe ? 1 : Main::world == worlds::kCai ? 2 : Main::world == worlds::kSheng ? 3 : 4;
}

void dressMansion(const Clip& scenery) {
  constexpr int kLampPanel = 79;
  constexpr int kCoinPhone = 87;
  const bool normal = Main::world == worlds::kNormal;
  if (Room::room == 55 || Room::at(57, 2)) {
    // In a world that is neither normal nor dark the frame stays as it was.
    if (normal || worlds::isDark(Main::world)) scenery.gotoAndStop(frameOfMansionWorld());
  }
  if (Room::at(57, 3) && normal) scenery.gotoAndStop(5);
  // Two cameras of one room follow different puzzles: this one shows until the phone reaches stage
  // 3, the next only while the lamp panel is exactly at 1.
  if (Room::at(54, 1)) scenery.setVisible(Main::world == worlds::kSheng && Main::miti(kCoinPhone).zt < 3);
  if (Room::at(54, 2)) scenery.setVisible(Main::world == worlds::kCai && Main::miti(kLampPanel).zt == 1);
  if (Room::at(54, 4) || Room::at(52, 2) || Room::at(52, 3)) scenery.setVisible(!normal);
}

void dressWarehouse(const Clip& scenery) {
  // Visible from the one scene until the other, and hidden again for good once the second has been
  // seen.
  if (Room::at(201, 1)) scenery.setVisible(story().seen(_36_Nest::kIntoSewer) && !story().seen(_36_Nest::kDamingFreed));
  if (Room::at(201, 2)) scenery.setVisible(eitherOpen(311, 321));
  if (Room::at(203, 2)) scenery.setVisible(eitherOpen(313, 323));
  if (Room::at(206, 3) || Room::at(208, 3)) scenery.setVisible(eitherOpen(314, 324));
  if (Room::at(206, 1) || Room::at(208, 1)) {
    const bool mended = Main::miti(_110_Mirror::kIndex).zt == _110_Mirror::Mended;
    // Frame 2 lasts from the mending of the mirror until the ghost's scene has been seen; before
    // and after it is frame 1.
    scenery.gotoAndStop(mended && !story().seen(_36_Nest::kGhostAgain) ? 2 : 1);
  }
  if (Room::at(207, 2)) scenery.gotoAndStop(Main::miti(_111_Handwheel::kIndex).zt == _111_Handwheel::Closed ? 1 : 2);
  if (Room::room != kCorridor) return;

  // Only the value 1 counts as the alarm; a higher one ends it just as 0 does.
  const bool alarm = story().starts(_36_Nest::kAlarm) == 1;
  scenery.setVisible(alarm);
  // The door's picture belongs to the view and not to the scenery clip, so hiding the scenery
  // above does not hide it.
  if (Room::cam == 1) Main::view()["d309"].gotoAndStop(Main::door().isOpen(kMainDoor) ? 2 : 1);
  if (Room::cam != 3) return;
  // After the ambush the view shows either the two figures or the tape, depending on the alarm,
  // and before it neither.
  for (const auto* boss : {"djt", "h3"}) Main::view()[boss].setVisible(story().seen(_36_Nest::kAmbush) && !alarm);
  // Once she has slipped it, her tape is all that is left on the pillar.
  Main::view()["tape"].setVisible(story().seen(_36_Nest::kAmbush) && alarm);
}

}  // namespace

void _60_CommonTips::showMiti() {
  for (const Clip& scenery : faces()) {
    if (Room::at(kDaughtersRoom, 4)) scenery.gotoAndStop(Main::world == worlds::kNormal ? 1 : 2);
    if (Room::at(117, 8))
      scenery.setVisible(Main::item(items::kHydroiodicAcid).taken() || Main::item(items::kPethidine).taken());
    dressMansion(scenery);
    dressWarehouse(scenery);
  }
}

void _60_CommonTips::solve(Point at) {
  if (Main::zt != Main::Exploring) return;
  if (area().visibleAndHit(at)) {
    if (Room::at(kDaughtersRoom, 1)) say("衣柜是空的。");
    if (Room::room == kDungeon) say("一只破碗。");
    return;
  }
  for (int part = 1; part <= 5; ++part) {
    // The first visible part under the click ends the search, even in a room that has no line for
    // it.
    if (!Main::view().find("m60_", part).visibleAndHit(at)) continue;
    // Part 4 is the bench here, and parts 1, 2, 3 and 5 are equipment. In the second cell part 4
    // is the one that stays silent.
    if (Room::room == kReagentRoom) say(part == kBench ? "实验台。" : "制药设备。");
    if (Room::room == kSecondCell && part != kBench) say("井盖被焊死了。");
    return;
  }
}

}  // namespace merrowin

// Which of the warehouse's scenes a click starts. Within a room the first rule that holds wins.

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/scripts/nest.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {

namespace {

constexpr int kFarRoomNumber = 131;
constexpr int kTriesBeforeAmbush = 3;

bool on(std::string_view part, Point at) { return Main::view().find(part).hit(at); }
bool onDoor(int door, Point at) { return Door::clip(door).hit(at); }
DoorState stateOf(int door) { return Main::door().state(door); }

}  // namespace

// applyRules() must run before sceneFor(), because the choice of scene reads the vent state that
// it has just set. Clicks outside exploration, or in another route or part, change nothing.
void _36_Nest::trigger(Point at) {
  if (Main::zt != Main::Exploring || Line::index != Line::kWarehouseRoute || Line::part != Line::kChapterPart) return;
  applyRules();
  if (const Scene scene = sceneFor(at); scene != kNoScene) {
    Sounds::f_bgm(Sounds::kClear);
    start(scene);
  }
}

void _36_Nest::applyRules() {
  // A closed vent is left alone. Once it is not closed, each click settles it afresh: Held while
  // Daming is in the ranks, Open otherwise.
  if (stateOf(kVent) != DoorState::Closed) {
    Main::door().setPassage(kVent, searchRanks(cast::Daming) ? DoorState::Held : DoorState::Open);
  }
  // The boys stay out of the sewer, so automatic travel must not lead them through it.
  for (int room = kCell1; room <= kSewer; ++room) Main::map().plot[room] = hasCompany() && room >= kMirrorSewer;
  // Inside the cell this mark keeps the visit from starting at every click; clearing it elsewhere
  // lets a later return count as a new visit.
  if (Room::room != kCell1) done[kVisitDaming] = 0;
}

_36_Nest::Scene _36_Nest::sceneFor(Point at) {
  // These two rules stand before the switch, so they win over the rules of whichever room the
  // player is in.
  if (Room::at(kFarRoomNumber, 2) && !seen(kFarRoom) && !searchRanks(cast::Linglong)) return kFarRoom;
  if ((Door::door == kVent || Door::door == kVent + 1) && stateOf(kVent) == DoorState::Held) return kVentTooNarrow;
  switch (Room::room) {
    case kCell1: return inCell1(at);
    case kCell2: return seen(kWeichenFreed) ? kNoScene : kWeichenFreed;
    case kCell3: return inCell3(at);
    case kGuardRoom: return inGuardRoom(at);
    case kCorridor: return inCorridor(at);
    case kWell: return inWell(at);
    case kMirrorSewer:
    case kSewer: return inSewer(at);
    default: return kNoScene;
  }
}

_36_Nest::Scene _36_Nest::inCell1(Point at) {
  const bool onManhole = Room::cam == 2 && onDoor(kCell1ToMirrorSewer, at);
  if (onManhole && !seen(kLiftManhole)) return kLiftManhole;
  // No position is tested here: while Daming is locked in and the visit is unmarked, a click
  // anywhere in the room will do, unless the manhole rule above took it.
  if (!searchRanks(cast::Daming) && !seen(kVisitDaming) && !seen(kDamingFreed) &&
      stateOf(kCell1Door) == DoorState::Locked) {
    re.at(1) = visits() + 1;
    return kVisitDaming;
  }
  return onManhole && seen(kIntoSewer) && hasCompany() ? kPartCompany : kNoScene;
}

_36_Nest::Scene _36_Nest::inCell3(Point at) const {
  if (Room::cam == 1) {
    // The first click in this view starts the scene wherever it lands. The exit below is therefore
    // tested only once kGirl has been seen and the click misses "mln".
    if (!seen(kGirl) || on("mln", at)) return kGirl;
    const int wayOut = kCell3Door + 1;
    const bool leaving = stateOf(wayOut) == DoorState::Open && onDoor(wayOut, at);
    if (leaving && !seen(kGirlSpeaks) && searchRanks(cast::Daming) && searchRanks(cast::Weichen)) return kGirlSpeaks;
  }
  return Room::cam == 2 && hasCompany() && onDoor(kCell3ToMirrorSewer, at) ? kPartCompany : kNoScene;
}

_36_Nest::Scene _36_Nest::inGuardRoom(Point at) const {
  if (Room::cam != 2) return kNoScene;
  if (Wpl::now_item == items::kMemoryStick && on("cam", at)) return kDiary;
  return hasCompany() && onDoor(kWellHatch, at) ? kPartCompany : kNoScene;
}

// Gives the first locked door of the list under the click, or -1. Open doors are passed over, so
// keys are offered for locked ones alone.
int _36_Nest::f_door(Point at) {
  for (const int door : {301, 302, 303, 304, 305, 306, 309, 319}) {
    if (stateOf(door) == DoorState::Locked && onDoor(door, at)) return door;
  }
  return -1;
}

_36_Nest::Scene _36_Nest::inCorridor(Point at) {
  const Item* held = Wpl::selected();
  // The count is compared for equality, so the ambush needs exactly 3. Locking the main door here
  // also prepares kMainDoorLocked, the last rule of this method.
  if (Wpl::now_item == items::kSilverRing && held->re == kTriesBeforeAmbush && onDoor(kCell1Door, at) &&
      !seen(kAmbush)) {
    Main::door().setPassage(kMainDoor, DoorState::Locked);
    return kAmbush;
  }
  if (const int door = f_door(at); door != -1 && held && held->link == items::kind::kKeyRing) {
    // The key ring and the door are noted in this object's own fields before the scene is
    // returned, as trigger() starts it straight afterwards.
    now_item = held->index;
    now_door = door;
    return kKeysPage1;
  }
  if (!seen(kDamingFreed) && stateOf(kCell1Door) == DoorState::Open) return kDamingFreed;
  if (taken(items::kGoldRing) && !seen(kGoldRing)) return kGoldRing;

  // State 0 needs the panel to be the current one and the photo not taken; state 1 starts the
  // escape from a click anywhere. Other states fall through to the rules below.
  const int panel = Main::miti(kSuitPanel).zt;
  if (Miti::now_miti == kSuitPanel && panel == 0 && !taken(items::kPhoto)) return kPanel;
  if (panel == 1) return kEscape;
  if (seen(kPartCompany) && !waiting().empty()) return kReunion;

  if (!onDoor(kMainDoor, at)) return kNoScene;
  if (stateOf(kMainDoor) == DoorState::Held) return kMainDoorOpen;
  const bool surprised = stateOf(kMainDoor) == DoorState::Locked && seen(kMainDoorOpen) && !seen(kMainDoorLocked);
  return surprised ? kMainDoorLocked : kNoScene;
}

_36_Nest::Scene _36_Nest::inWell(Point at) const {
  if (Room::cam == 2 && on("shiti", at)) return kShoe;
  return taken(items::kSilverRing) && !seen(kSilverRing) ? kSilverRing : kNoScene;
}

_36_Nest::Scene _36_Nest::inSewer(Point at) const {
  if (!seen(kIntoSewer)) return kIntoSewer;
  if (taken(items::kGoldRing) && !seen(kWhisper)) return kWhisper;
  // The passage number plus 1 stands for the sewer side of the way up, just as kCell3Door + 1 is
  // the way out of the third cell.
  const int wayUp = (Room::room == kSewer ? kCell3ToSewer : kCell3ToMirrorSewer) + 1;
  if (Room::cam == 3 && onDoor(wayUp, at)) return seen(kPushManhole) ? kNoScene : kPushManhole;
  if (Room::cam == 5 && Main::miti(kMirror).zt == 1) return atMirror(at);
  return Room::at(kMirrorSewer, 1) && on("hole", at) ? atGap() : kNoScene;
}

// The ribbon can start here once, after the stick has proved too short. The shoe needs two starts
// of the ribbon scene, and the second comes from atGap(), which offers it again.
_36_Nest::Scene _36_Nest::atMirror(Point at) const {
  if (!seen(kGhost)) return kGhost;
  if (seen(kStickTooShort) && !seen(kRibbon) && on("m110.mc1", at)) return kRibbon;
  if (starts(kRibbon) >= 2 && !seen(kShoe) && on("m110.mc2", at)) return kShoe;
  return taken(items::kGoldRing) && !seen(kGhostAgain) ? kGhostAgain : kNoScene;
}

// Later stages are tested before earlier ones, so the gap shows the furthest point reached. With
// the mirror moved and nothing else seen, the clicks give kBodyInWell, then kRingOutOfReach, or
// kStickTooShort once the stick is taken.
_36_Nest::Scene _36_Nest::atGap() const {
  if (valveOpen()) return kWellFull;
  if (seen(kShoe)) return kShoe;
  if (seen(kRibbon)) return kRibbon;
  if (Main::miti(kMirror).zt == 0) return kNoScene;
  if (!seen(kBodyInWell)) return kBodyInWell;
  return taken(items::kStick) ? kStickTooShort : kRingOutOfReach;
}

}  // namespace merrowin

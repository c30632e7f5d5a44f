/*
 * Controls groups of doors through two objects: a switch with four slots for metal plates, and a
 * boulder. When the fourth plate shows its sign, the switch gives the connecting doors their
 * stored states back; taking a plate out stores the states again and holds the doors. `re` is
 * therefore up to date only while the switch is off. The boulder has no click of its own and sets
 * its doors from `zt` whenever it is drawn.
 */
#include "miti/scenery/door_switches.h"

#include <algorithm>

#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "miti/plates.h"
#include "shell/main_screen.h"
#include "world/door.h"

namespace merrowin {
namespace {

constexpr int kSlots = 4;
constexpr int kEmptySlot = 0;
constexpr int kConnectingDoors[] = {247, 248, 249, 250, 273, 274, 275, 276};
constexpr int kLastConnection = 275;
constexpr int kWayOn = 93;
constexpr int kHeartLock = 67;

}  // namespace

_61_Hui::_61_Hui() : Miti(61) {
  // The third slot starts with a plate that already shows its sign, so three more complete the
  // set.
  re_arr = {kEmptySlot, kEmptySlot, {items::kFirstMetalPiece, plates::kSign}, kEmptySlot};
  // Copies the doors' states as they are now, so the doors have to be set up before this object is
  // made.
  for (const int door : kConnectingDoors) re.push({door, Main::door().state(door)});
}

SavedShape _61_Hui::savedShape() const {
  std::vector<Shape> doors;
  // A saved list has to name the same doors in the same order as the table.
  for (const int door : kConnectingDoors)
    doors.push_back(Shape::tuple({Shape::exactly(door), DoorRecord::stateShape()}));
  const Shape plate = Shape::tuple(
      {Shape::integer(items::kFirstMetalPiece, items::kLastMetalPiece), Shape::integer(plates::kSign, plates::kFaces)});
  return {.zt = Shape::integer(Off, On),
          .re = Shape::tuple(doors),
          .re_arr = Shape::list(kSlots, Shape::exactly(kEmptySlot) | plate)};
}

void _61_Hui::showMiti() {
  for (const Clip& face : faces()) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const Clip picture = face.find("m", slot);
      picture.setVisible(re_arr[slot] != kEmptySlot);
      picture.gotoAndStop(re_arr[slot][1].integer());
    }
  }
  for (const int door : kConnectingDoors) Door::clip(door).setVisible(zt == On);
}

void _61_Hui::solve(Point at) {
  if (closeUp(at) != Click::Inside) return;
  const auto slot = firstHit(area(), "m", kSlots, at);
  if (!slot) return;
  const Item* held = heldItem();
  const bool empty = re_arr[*slot] == kEmptySlot;
  // An empty hand takes a plate out, and a held plate goes into an empty slot; any other click
  // changes nothing. Both tests use what was true before the click, so one click never does both.
  if (!empty && !held) takeOut(*slot);
  if (empty && held && held->link == items::kind::kMetalPiece) putIn(*slot, *held);
  showMiti();
}

void _61_Hui::takeOut(int slot) {
  Item& plate = Main::item(re_arr[slot][0].integer());
  // The plate comes out with the face that it showed in the slot.
  plate.zt = re_arr[slot][1] == plates::kSign ? items::metal::Front : items::metal::Back;
  // A plate that cannot be taken stays in its slot, and the switch stays as it is.
  if (!plate.gt()) return;
  re_arr.at(slot) = kEmptySlot;
  if (zt == On) switchOff();
}

void _61_Hui::putIn(int slot, const Item& plate) {
  re_arr.at(slot) = {plate.index, plates::faceShownBy(plate)};
  Wpl::subItem(plate.index);
  play("on");
  const auto showsSign = [](const Value& entry) { return entry[1] == plates::kSign; };
  // A plate with another face fills its slot but does not switch anything on. It has to come out
  // and go in again the other way round.
  if (zt == Off && std::ranges::all_of(re_arr.list(), showsSign)) switchOn();
}

void _61_Hui::switchOn() {
  zt = On;
  for (const Value& pair : re.list()) Main::door().set(pair[0].integer(), static_cast<DoorState>(pair[1].integer()));
  Main::door().setPassage(kWayOn, DoorState::Held);
  Change::start(index);
}

void _61_Hui::switchOff() {
  zt = Off;
  Door& doors = Main::door();
  for (Value& pair : re.editList()) {
    // The state is stored before the door is held; in the other order each door would come back as
    // Held.
    pair.at(1) = doors.state(pair[0].integer());
    doors.set(pair[0].integer(), DoorState::Held);
  }
  // The way on gets no stored state: the heart lock tells whether it is open or locked.
  doors.setPassage(kWayOn, Main::miti(kHeartLock).zt == 1 ? DoorState::Open : DoorState::Locked);
  // This door is also in the list above, so the line has to follow the loop, which would otherwise
  // leave it Held.
  doors.setPassage(kLastConnection, DoorState::Blocked);
  Change::start(index);
}

void _97_Stone::showMiti() {
  // Without an area the doors are left alone too.
  if (!area()) return;
  const bool moved = zt != AtStart;
  for (const int door : {171, 173}) Main::door().setPassage(door, moved ? DoorState::Blocked : DoorState::Open);
  Main::door().setPassage(183, moved ? DoorState::Open : DoorState::Blocked);
  const bool whereItRollsTo = Room::room == 141 || Room::room == 142 || Room::at(143, 1);
  // Shown where the two agree: in the rooms that it rolls to once it has moved, and in its other
  // rooms before that. In room 141 at the start, true and false differ and it is hidden.
  area().setVisible(whereItRollsTo == moved);
}

}  // namespace merrowin

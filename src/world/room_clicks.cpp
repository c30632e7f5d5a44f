/*
 * Turns mouse releases in the scene into camera turns and door crossings. A release on an arrow or
 * hotspot picks the next camera and redraws at once; one on a door goes to `Door` while the door
 * is shut and leads through it once it is open. The statics `Room::cam`, `Room::s_cam` and
 * `Door::door` carry the choice to the redraw and to the door code.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "core/diagnostic.h"
#include "item/wpl.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "world/camera_links.h"
#include "world/door.h"
#include "world/gd.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kHotelCorridor = 25;
constexpr int kDissectingRoom = 117;

/// Where the arrow `val` leads.
int arrowByWorld() {
  if (Room::room != kHotelCorridor) return Room::cam;
  return Main::world == worlds::kNormal ? 4 : 5;
}

/// Where the hotspot `val` leads.
int hotspotByWorld() {
  if (Room::room != kDissectingRoom) return Room::cam;
  if (Main::world == worlds::kNightmare) return 6;
  return Main::world == worlds::kPast ? 8 : Room::cam;
}

/// Two hotel rooms keep a camera shut until the device that it shows has been switched on.
bool switchedOff(int target) {
  constexpr int kDeviceCamera = 4;
  constexpr int kOff = -1;
  constexpr std::pair<int, int> kDeviceByRoom[] = {{23, 27}, {24, 40}};
  // Each pair is a room and the puzzle that holds its device: in room 23, camera 4 stays shut
  // while the state of puzzle 27 is -1.
  for (const auto& [room, puzzle] : kDeviceByRoom) {
    if (Room::room == room && target == kDeviceCamera) return Main::miti(puzzle).zt == kOff;
  }
  return false;
}

/// The number of the door whose clip this is, or -1.
int doorOf(const Clip& target) {
  const std::string name = target.name();
  if (!name.starts_with('d')) return -1;
  // `atoi` gives 0 without digits and ignores what follows them, so "d12x" reads as 12. The range
  // test and the comparison with the clip of that door sort such names out.
  const int n = std::atoi(name.c_str() + 1);
  return n >= 1 && n <= Door::kLast && target == Door::clip(n) ? n : -1;
}

}  // namespace

void Room::camTurn(const MouseEvent& event) {
  if (!takeArrow(event)) takeHotspot(event);
}

bool Room::takeArrow(const MouseEvent& event) {
  for (const CameraLink& arrow : links(room, cam).f) {
    if (event.target != Main::MC.find("fx.f", arrow.n)) continue;
    Main::messageLine().clear();
    if (arrow.target == CameraLink::kPrevious) {
      // `s_cam` stays as it is, so going back twice does not swap views: from camera 3 with
      // `s_cam` 1, both are 1 afterwards.
      cam = s_cam;
    } else {
      // The new camera is worked out before the exchange, so `arrowByWorld` still sees the camera
      // being left.
      s_cam = std::exchange(cam, arrow.target == CameraLink::kByWorld ? arrowByWorld() : arrow.target);
    }
    turn({.sound = true});
    Main::scene().find("red.mc").gotoAndPlay(1);
    return true;
  }
  return false;
}

void Room::takeHotspot(const MouseEvent& event) {
  for (const CameraLink& link : links(room, cam).h) {
    const Clip hotspot = Main::view().find("h", link.n);
    if (event.target != hotspot && event.target != hotspot.find("mc")) continue;
    // A shut camera ends the search with `cam` and `s_cam` untouched.
    if (switchedOff(link.target)) return;
    s_cam = std::exchange(cam, link.target == CameraLink::kByWorld ? hotspotByWorld() : link.target);
    return turn({.sound = true});
  }
}

void Room::roomTurn(const MouseEvent& event) {
  Door::door = doorOf(event.target);
  if (Door::door == -1) return;
  Door& doors = Main::door();
  if (!doors.isOpen(Door::door)) {
    if (doors.f_door()) turn();
  } else if (!Wpl::selected() && doors.d[Door::door].to) {
    doors.f_letter();
    // The mode is read after `f_letter`, so the crossing depends on what holds once that call is
    // done.
    if (Main::zt == Main::Exploring) crossTheDoor();
  }
}

void Room::crossTheDoor(int door) {
  if (door != -1) Door::door = door;
  const int n = Door::door;
  Door& doors = Main::door();
  if (doors.state(n) == DoorState::Absent || !doors.d[n].to) {
    return diagnostic("door " + std::to_string(n) + " leads nowhere");
  }
  doors.markCrossed(n);
  // This test must precede the lock below, which overwrites `Main::zt`.
  if (Main::zt == Main::Travelling) doors.f_letter(true);
  doors.relockIdentityDoors();
  Main::zt = Main::Locked;
  Gd::f_gd(n);
}

void Room::f_lift(int liftFloor) {
  constexpr std::pair<int, int> kDoorByFloor[] = {{3, 106}, {2, 70}, {1, 20}, {-2, 274}};
  Door& doors = Main::door();
  for (const auto& [stop, n] : kDoorByFloor) {
    // Doors that are neither open nor closed keep their state. With the lift on floor 2, door 70
    // opens and 106, 20 and 274 shut; a floor outside the table shuts all four.
    if (stop == liftFloor && doors.state(n) == DoorState::Closed) doors.set(n, DoorState::Open);
    if (stop != liftFloor && doors.isOpen(n)) doors.set(n, DoorState::Closed);
  }
}

}  // namespace merrowin

/*
 * Paints one floor of the map from the visited rooms and the door table, and tells which rooms or
 * door lie under a point. `draw` resets rooms and icons first, then adds the current room and last
 * the objective, so later colours cover earlier ones. `doorAt` relies on the transparency that
 * `doorShow` left, so it answers for the floor as last drawn.
 */
#include "world/floor_art.h"

#include <array>

#include "miti/miti.h"
#include "shell/main_screen.h"
#include "world/door.h"
#include "world/door_signs.h"
#include "world/map.h"

namespace merrowin {
namespace {

/// The frame of floor 0.
constexpr int kFloorFrames = 4;
constexpr int kMarkers = 8;

constexpr Color kVisited = 0x00BB00;
constexpr Color kCurrent = 0xFF0000;
constexpr Color kWanted = 0x0066FF;

/// Passages that the map gives away only once they have been uncovered.
constexpr std::array kSecretDoors{203, 277, 279, 315};
/// The office's door into the void, which is not to be seen from the void.
constexpr int kOfficeVoidDoor = 37;

bool upsideDown(int floor) {
  constexpr int kTurningPuzzle = 3;
  constexpr int kTurned = 2;
  return (floor == 3 || floor == 4) && Main::miti(kTurningPuzzle).zt == kTurned;
}

}  // namespace

void FloorArt::draw(const Map& map, const Door& doors, int floor) const {
  clip_.gotoAndStop(floor + kFloorFrames);
  drawRooms(map);
  drawIcons(doors);
  drawSymbols(doors);
  drawBackdrop(map.revealed(floor));
  doorShow(map, doors, map.revealed(floor));
  highlight(Room::room, kCurrent);
  shape(Room::room).find("c", Room::cam).show();
  clip_.setRotation(upsideDown(floor) ? 180 : 0);
  drawObjective(map.aim.current(), floor);
}

void FloorArt::drawRooms(const Map& map) const {
  for (int k = 1; k <= Room::total; ++k) {
    const Clip room = shape(k);
    // A room that has no shape here is passed over.
    if (!room) continue;
    room.setAlpha(map.visited(k) ? 1 : 0);
    room["r"].setFlatTint(kVisited);
    room["r"].gotoAndStop(1);
    for (int cam = 1; cam <= kMarkers; ++cam) room.find("c", cam).hide();
  }
}

void FloorArt::drawIcons(const Door& doors) const {
  for (int n = 1; n < Door::kLast; n += 2) {
    const auto frames = door_signs::icons(doors.d[n], doors.d[n + 1]);
    icon(n).gotoAndStop(frames.first);
    icon(n + 1).gotoAndStop(frames.second);
  }
  for (const int n : kSecretDoors) icon(n).setVisible(doors.state(n) != DoorState::Closed);
}

void FloorArt::drawSymbols(const Door& doors) const {
  for (int s = 1; s < std::ssize(doors.letter); ++s) {
    const Door::Letter& group = doors.letter[s];
    for (const int n : group.doors) {
      // Symbol 1 takes frame 2, and so on.
      icon(n)["mc"].gotoAndStop(s + 1);
      icon(n)["mc.mc"].setFlatTint(group.state == Door::Letter::Active ? kActiveSymbol : kInactiveSymbol);
    }
  }
}

void FloorArt::drawBackdrop(bool revealed) const {
  const Clip backdrop = clip_.find("map");
  backdrop.setFlatTint(revealed ? 0xFFFFFF : 0x000000);
  backdrop.setAlpha(revealed ? 0.6 : 1);
  clip_.find("di").setVisible(revealed);
}

void FloorArt::doorShow(const Map& map, const Door& doors, bool revealed) const {
  const auto seenFrom = [&](int door) {
    // A door stands where its partner leads, so a partner without a destination leaves it unseen.
    // The room must also have a shape here.
    const auto& standsIn = doors.d[Door::partner(door)].to;
    return standsIn && map.visited(standsIn->room) && shape(standsIn->room);
  };
  for (int n = 1; n < Door::kLast; n += 2) {
    const Clip first = icon(n);
    const Clip second = icon(n + 1);
    if (!first && !second) continue;
    // Seeing the first door shows both icons. Seeing only the second shows its own, and the first
    // only if the second has no icon here; door 37 is left out of that.
    const bool both = revealed || (first && seenFrom(n));
    const bool farSide = seenFrom(n + 1);
    first.setAlpha(both || (farSide && !second && n != kOfficeVoidDoor) ? 1 : 0);
    second.setAlpha(both || farSide ? 1 : 0);
  }
}

void FloorArt::highlight(int room, Color color) const {
  const Clip area = shape(room)["r"];
  // This replaces the green and the stopped frame of `drawRooms`, and so has to come after it.
  area.setFlatTint(color);
  area.play();
}

void FloorArt::drawObjective(const Objective* objective, int floor) const {
  clip_.find("_map").setVisible(objective && objective->floor == floor);
  if (!objective) return;
  for (const int room : objective->rooms) {
    highlight(room, kWanted);
    // A wanted room shows even if it was never visited.
    shape(room).setAlpha(1);
  }
}

void FloorArt::centre(Point on, double scale) const {
  const Clip room = shape(Room::room);
  if (!room) return;
  const Clip marker = room.find("c", Room::cam);
  const Point place = room.position() + (marker ? marker.position() : Point{room.width() / 2, room.height() / 2});
  // At scale 2, a place at (100, 50) that belongs on (300, 200) puts the clip at (100, 100).
  clip_.moveTo(on - Point{place.x * scale, place.y * scale});
}

std::vector<int> FloorArt::roomsAt(Point at) const {
  std::vector<int> rooms;
  for (int k = 1; k <= Room::total; ++k) {
    if (shape(k).hit(at)) rooms.push_back(k);
  }
  return rooms;
}

std::optional<int> FloorArt::doorAt(Point at) const {
  // Only odd doors answer, for the whole passage, and the highest number wins where icons overlap.
  for (int n = Door::kLast - 1; n >= 1; n -= 2) {
    if (icon(n).alpha() == 1 && icon(n).visibleAndHit(at)) return n;
  }
  return std::nullopt;
}

}  // namespace merrowin

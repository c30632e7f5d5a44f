#pragma once

#include <optional>
#include <vector>

#include "core/shape.h"
#include "core/value.h"
#include "world/view.h"

namespace merrowin {

/// The numbers are those of a saved game.
enum class DoorState {
  /// No door has this number.
  Absent = -1,
  Locked = 0,
  Open = 1,
  /// Bolted on this side, so a click opens it.
  Bolted = 2,
  OneWay = 3,
  Blocked = 4,
  NoPower = 5,
  /// Wants a card key, or its owner in the party.
  Identity = 6,
  /// Shut without a message, and hidden on the map.
  Closed = 7,
  WayUpBlocked = 8,
  WayDownBlocked = 9,
  /// Held by the story, which sees the click in `Door::door`.
  Held = 10,
  LiftFault = 11,
  Danger = 12,
  /// Forced before, so a click opens it.
  Pried = 13,
  HotHandle = 14,
  CannotOpen = 20,
  LockFault = 23,
};

/// What a passage sounds like.
enum class Passage { Wood = 1, Metal, Sliding, LiftRide, Opening, Stairs };

/// What a crossing fades into. A rift joins floor -1 to the floors above it.
enum class Fade { Black, Rift, White, Red };

/// What opens a door.
struct DoorKey {
  /// The item's number. Keys 1 to 10 are keyholes, 11 to 16 card keys; 0 counts as none.
  std::optional<int> item{};
  /// A card lock that stays open once it was opened.
  bool once = false;

  explicit operator bool() const { return number() != 0; }
  /// 0 for none.
  int number() const { return item.value_or(0); }
  bool isKeyhole() const { return number() >= 1 && number() <= 10; }
  bool isCard() const { return number() >= 11 && number() <= 16; }
  /// The character whom a card key stands for.
  int cardOwner() const { return number() - 10; }
  bool operator==(const DoorKey&) const = default;

  /// The empty text for none, the number as a text for `once`.
  Value saved() const;
  static DoorKey fromSaved(const Value& saved);
  static Shape savedShape();
};

/// One side of a passage.
struct DoorRecord {
  DoorState state = DoorState::Absent;
  DoorKey key{};
  /// Where one arrives; that view shows the partner. The story acts on the doors that lead nowhere.
  std::optional<View> to{};
  Passage kind = Passage::Wood;
  Fade fade = Fade::Black;

  bool exists() const { return state != DoorState::Absent; }
  bool operator==(const DoorRecord&) const = default;

  /// [state, key, floor, room, camera, kind, fade], as far as the door has them.
  Value saved() const;
  static Shape stateShape();
};

/// The records that a game starts with, by door number.
const std::vector<DoorRecord>& initialDoors();

}  // namespace merrowin

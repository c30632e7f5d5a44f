/*
 * Holds the doors as a running game changes them, starting from a copy of `initialDoors()`, and
 * turns them into a saved list and back. Destinations come from that initial table even after a
 * restore, so `r`, which the constructor derives from them, stays valid. `f_letter` works on
 * whichever door the static `door` names.
 */
#include "world/door.h"

#include <algorithm>

#include "shell/main_screen.h"

namespace merrowin {
namespace {

enum SavedField { SavedState, SavedKey };

/// The door as a game starts with it, in its saved state and with its saved key.
DoorRecord restored(int n, const Value& saved) {
  DoorRecord record = initialDoors()[n];
  if (record.exists()) {
    record.state = static_cast<DoorState>(saved[SavedState].integer());
    record.key = DoorKey::fromSaved(saved[SavedKey]);
  }
  return record;
}

}  // namespace

Door::Door() : d(initialDoors()), zt(d.size(), 0), plotControl(d.size(), false) {
  door = -1;
  f_room();
}

Clip Door::clip(int n) { return Main::view().find("d", n); }

DoorState Door::state(int n) const { return n >= 1 && n <= kLast ? d[n].state : DoorState::Absent; }

void Door::set(int n, DoorState newState) {
  if (state(n) != DoorState::Absent) d[n].state = newState;
}

void Door::setPassage(int n, DoorState newState) {
  set(n, newState);
  set(partner(n), newState);
}

void Door::f_room() {
  r = {};
  for (int n = 1; n <= kLast; ++n) {
    // Door `n` leads to the room in which its partner stands: door 1 leads to room 32, camera 1,
    // so `r[32]` gets door 2.
    if (const auto& to = d[n].to) r[to->room].push_back({partner(n), to->cam});
  }
}

void Door::markCrossed(int n) {
  const int p = partner(n);
  zt[n] = zt[p] = 1;
  plotControl[n] = false;
  set(n, DoorState::Open);
  // A far side that is one-way or cannot be opened keeps refusing from there, even after a
  // crossing.
  if (state(p) != DoorState::OneWay && state(p) != DoorState::CannotOpen) set(p, DoorState::Open);
}

void Door::relockIdentityDoors() {
  for (DoorRecord& record : d) {
    // Both sides of passage 105 ask for card 13 again, while passage 43, whose key is marked
    // `once`, stays open.
    if (record.state == DoorState::Open && record.key.isCard() && !record.key.once) record.state = DoorState::Identity;
  }
}

Value Door::savedTable() const {
  Value table = Value::emptyList();
  for (const DoorRecord& record : d) table.push(record.saved());
  return table;
}

Shape Door::tableShape() {
  const Shape field = Shape::integer(-2, Room::total) | Shape::text();
  constexpr int kFields = 7;
  return Shape::list(kLast + 1, Shape::list(0, kFields, field)).where([](const Value& table) {
    const Shape states = DoorRecord::stateShape();
    const Shape keys = DoorKey::savedShape();
    for (int n = 0; n <= kLast; ++n) {
      const Value& saved = table[n];
      if (initialDoors()[n].exists() && !(states.fits(saved[SavedState]) && keys.fits(saved[SavedKey]))) return false;
      // Written back, the restored record must equal the entry. An altered destination is
      // therefore refused, and so is anything but an empty list for a number without a door.
      if (restored(n, saved).saved() != saved) return false;
    }
    return true;
  });
}

void Door::restoreTable(const Value& table) {
  for (int n = 1; n <= kLast; ++n) d[n] = restored(n, table[n]);
}

int Door::letterOf(int n) const {
  const auto found =
      std::ranges::find_if(letter, [n](const Letter& group) { return std::ranges::count(group.doors, n) > 0; });
  return found == letter.end() ? 0 : static_cast<int>(found - letter.begin());
}

bool Door::redLetter(int n) const {
  const int number = letterOf(n);
  // Entry 0 is itself `Inactive` by default, so without the first test each door that bears no
  // symbol would count as red.
  return number != 0 && letter[number].state == Letter::Inactive;
}

void Door::f_letter(bool activate) {
  if (!redLetter(door)) return;
  nowLetter = letterOf(door);
  if (activate) {
    letter[nowLetter].state = Letter::Active;
  } else {
    letterPlot = true;
    Main::zt = Main::Locked;
  }
}

void Door::showLetter() const {
  enum MarkFrame { Blank = 1, Dim, Lit };
  for (int number = 1; number < std::ssize(letter); ++number) {
    const int mark = letter[number].state;
    Main::view().find("l", number).gotoAndStop(mark == Letter::Active ? Lit : mark == Letter::Inactive ? Dim : Blank);
  }
}

}  // namespace merrowin

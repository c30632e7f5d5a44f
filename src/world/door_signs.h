#pragma once

#include <optional>
#include <string>

#include "core/geometry.h"
#include "world/door_record.h"

/// What the maps say about a passage. `first` is its odd door and `second` the even one.
namespace merrowin::door_signs {

/// Frames of a door's icon. A lock with a key shows `kKeyed` + the key's item number.
enum IconFrame { kLocked = 1, kOpen = 2, kBlocked = 3, kKeyed = 10 };

struct Icons {
  int first = kLocked;
  int second = kLocked;

  bool operator==(const Icons&) const = default;
};

Icons icons(const DoorRecord& first, const DoorRecord& second);

struct Line {
  std::string text;
  Color color = 0;
};

/// The state of the lock and the name of its key. Some states have nothing to say.
std::optional<Line> lockLine(const DoorRecord& first, const DoorRecord& second);

}  // namespace merrowin::door_signs

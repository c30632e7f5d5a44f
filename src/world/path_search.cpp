#include "world/path_search.h"

#include <map>

namespace merrowin {
namespace {

/// Whether one can come in through a door from the room behind it.
bool letsIn(const Door& doors, const PathRules& rules, int door) {
  if (doors.redLetter(door)) return false;
  return doors.isOpen(Door::partner(door)) ||
         (doors.state(door) == DoorState::Identity && rules.passes(doors.d[door].key));
}

}  // namespace

std::optional<std::vector<int>> findPath(const Door& doors, const PathRules& rules, int from, int to) {
  // The search spreads out from the destination, and notes for each room the door that leads a step nearer to it.
  std::map<int, int> wayOn{{to, 0}};
  std::vector<int> queue{to};
  for (std::size_t next = 0; next < queue.size() && !wayOn.contains(from); ++next) {
    const int room = queue[next];
    if (rules.visited.at(room) != 1 || rules.barred.at(room) == 1) continue;
    for (const Door::Exit& exit : doors.r.at(room)) {
      const auto& behind = doors.d[exit.door].to;
      if (!behind || rules.barred.at(behind->room) == 1 || !letsIn(doors, rules, exit.door)) continue;
      if (wayOn.emplace(behind->room, Door::partner(exit.door)).second) queue.push_back(behind->room);
    }
  }
  if (!wayOn.contains(from)) return std::nullopt;

  std::vector<int> path;
  for (int room = from; room != to; room = doors.d[path.back()].to->room) path.push_back(wayOn.at(room));
  return path;
}

}  // namespace merrowin

/*
 * Answers questions about room numbers from one table of ranges, so that both functions agree on
 * which are in use.
 */
#include "world/view.h"

namespace merrowin {
namespace {

struct RoomRange {
  int first;
  int last;
  int floor;
};

// The ranges must stay ascending and apart, since `roomsInUse` lists them in table order. Room 19
// falls into a gap and gets floor 0.
constexpr RoomRange kRanges[] = {
    {1, 2, -2},     {11, 18, 1},    {21, 29, 2},    {31, 38, 3},    {41, 48, 4},    {51, 57, 5},
    {61, 66, 6},    {71, 76, 6},    {81, 86, 6},    {91, 96, 6},    {111, 118, -1}, {121, 129, -1},
    {131, 138, -1}, {141, 148, -1}, {151, 157, -1}, {161, 166, -1}, {201, 205, 10}, {206, 208, 11},
};

}  // namespace

int floorOf(int room) {
  for (const RoomRange& range : kRanges) {
    if (room >= range.first && room <= range.last) return range.floor;
  }
  return 0;
}

std::vector<int> roomsInUse() {
  std::vector<int> rooms;
  for (const RoomRange& range : kRanges) {
    for (int room = range.first; room <= range.last; ++room) rooms.push_back(room);
  }
  return rooms;
}

}  // namespace merrowin

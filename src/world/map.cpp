#include "world/map.h"

#include "world/move_ai.h"

namespace merrowin {

Map::Map() {
  reset();
  room.at(Room::room) = 1;
}

Map::~Map() = default;

void Map::reset() {
  autoMove = 0;
  Move_Ai::zt = Move_Ai::State::Idle;
}

void Map::mapShow() {}

void Map::f_map() {}

void Map::mouseUp(const MouseEvent& /*event*/) {}

}  // namespace merrowin

/*
 * Ties what the player knows of the layout to its two views. The minimap is redrawn from the marks
 * and the current floor, while the big map opens and closes by the state of the play screen.
 */
#include "world/map.h"

#include "item/shuang_ji.h"
#include "item/wpl.h"
#include "shell/main_screen.h"
#include "world/big_map.h"
#include "world/floor_art.h"
#include "world/map_pan.h"
#include "world/move_ai.h"

namespace merrowin {
namespace {

constexpr double kMinimapScale = 0.5;

}  // namespace

Map::Map() : big_(std::make_unique<BigMap>(*this, Main::MC["map"])), pan_(std::make_unique<MapPan>(Main::MC)) {
  reset();
  room.at(Room::room) = 1;
}

Map::~Map() = default;

void Map::reset() {
  autoMove = 0;
  drag = false;
  bigger = false;
  Move_Ai::zt = Move_Ai::State::Idle;
}

void Map::mapShow() const {
  const Clip minimap = Main::MC["s_map"];
  const FloorArt art(minimap["mc"]);
  art.draw(*this, Main::door(), Room::floor);
  art.centre(minimap["window"].bounds().centre(), kMinimapScale);
}

void Map::setMinimapShown(bool shown) { Main::MC["s_map.mc"].setVisible(shown); }

void Map::f_map() {
  // In other states, such as `Travelling`, the call does nothing.
  if (Main::zt == Main::Exploring) {
    big_->open();
  } else if (Main::zt == Main::BigMap && big_->isOpen()) {
    big_->close();
  }
}

void Map::mouseUp(const MouseEvent& event) {
  if (Main::zt == Main::Exploring && ShuangJi::zt == ShuangJi::Open && Main::MC["s_map"].hit(event.at)) {
    ShuangJi::zt = ShuangJi::Consumed;
    Wpl::sub_now_item();
    big_->open();
  } else if (big_->isOpen() && !drag) {
    // When a release ends a pan, `drag` is still set here, so that release does not count as a
    // click on the map.
    big_->takeRelease(event);
  }
}

}  // namespace merrowin

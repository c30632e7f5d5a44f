#include "world/map_pan.h"

#include <cmath>

#include "shell/game.h"
#include "shell/main_screen.h"
#include "world/map.h"

namespace merrowin {
namespace {

/// A hand that trembles less than this between press and release has clicked.
constexpr double kSlack = 3;

}  // namespace

// The content clip hears a release after the play screen, which therefore still sees `Map::drag`.
MapPan::MapPan(Clip playScreen)
    : screen_(std::move(playScreen)),
      presses_(screen_.onPress([this](const MouseEvent& event) { start(event.at); })),
      moves_(Game::MC.onMove([this](const MouseEvent& event) { follow(event.at); })),
      releases_(Game::MC.onRelease([this](const MouseEvent&) { end(); })) {}

Clip MapPan::artAt(Point at) const {
  if (Map::bigger && !screen_["map.skin"].hit(at)) return screen_["map.mc"];
  if (Main::zt == Main::Exploring && screen_["s_map.window"].hit(at)) return screen_["s_map.mc"];
  return {};
}

void MapPan::start(Point at) {
  if (art_) return;
  art_ = artAt(at);
  pressedAt_ = at;
  artAtPress_ = art_.position();
}

void MapPan::follow(Point at) const {
  if (!art_) return;
  const Point moved = at - pressedAt_;
  if (std::hypot(moved.x, moved.y) >= kSlack) Map::drag = true;
  if (Map::drag) art_.moveTo(artAtPress_ + moved);
}

void MapPan::end() {
  art_ = {};
  Map::drag = false;
}

}  // namespace merrowin

#include "world/map_pan.h"

#include "shell/game.h"
#include "shell/main_screen.h"
#include "world/map.h"

namespace merrowin {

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
  // Any move at all makes the press a pan, and the release that ends it no click.
  art_.moveTo(artAtPress_ + (at - pressedAt_));
  if (art_.position() != artAtPress_) Map::drag = true;
}

void MapPan::end() {
  art_ = {};
  Map::drag = false;
}

}  // namespace merrowin

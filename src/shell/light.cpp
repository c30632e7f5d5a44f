/*
 * Updates two flashlight clips on each frame of a running game, one in the scene and one on the
 * map. The look is chosen anew every time from the world, the route and the build, so no change of
 * these has to be announced.
 */
#include "shell/light.h"

#include "juqing/line.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "stage/stage.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// The frames of the flashlight's clip.
enum Look { Beam = 1, BeamPutDown = 2, Lit = 3, LitOnPhone = 4 };

// The nightmare world needs the beam only on the phone build or on route 2.
bool needsBeam() {
  constexpr int kHotelRoute = 2;
  return worlds::isDark(Main::world) ||
         (Main::world == worlds::kNightmare && (Game::AND || Line::index == kHotelRoute));
}

Look currentLook() {
  if (needsBeam()) return Main::inRoom() ? Beam : BeamPutDown;
  return Game::AND ? LitOnPhone : Lit;
}

void shine(const Clip& flashlight, Look look) {
  flashlight.setAlpha(1);
  flashlight.gotoAndStop(look);
}

}  // namespace

Light::Light() {
  keep(Main::MC.onFrame([] {
    if (!Main::begin) return;
    const Clip flashlight = Main::scene().find("xg2.mc");
    // The pointer is converted to the scene's own coordinates. Outside a room the light stays
    // where it last was.
    if (Main::inRoom()) flashlight.moveTo(Main::scene().toLocal(stage().pointer()));
    shine(flashlight, currentLook());
    shine(Main::MC.find("map.pic.mc.xg2.mc"), worlds::isDark(Main::world) ? Beam : Lit);
  }));
}

}  // namespace merrowin

/*
 * Most of the scenery here keeps no progress of its own: each redraw works out from the world, the
 * route, the room or a `zt` set elsewhere whether it is seen. Three objects also answer clicks: a
 * paper landscape that comes off piece by piece, a screensaver that hides and a treadmill that
 * asks for a coin. Only the landscape stores what a click did, in `re_arr`.
 */
#include "miti/scenery/switches.h"

#include "juqing/line.h"
#include "shell/main_screen.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kLaboratory = 118;
constexpr int kFirstGassedSewer = 151;
constexpr int kLastGassedSewer = 153;
constexpr int kHotelRoute = 2;
constexpr int kLandscapePieces = 9;

}  // namespace

void _13_Gas::showMiti() {
  const bool inSewer = Room::room >= kFirstGassedSewer && Room::room <= kLastGassedSewer;
  // Once the gas is `InSewer` it still shows in the laboratory, while rooms 151 to 153 show it in
  // that state alone.
  const bool reached = Room::room == kLaboratory ? zt != Contained : inSewer && zt == InSewer;
  for (const Clip& gas : faces()) {
    gas.setAlpha(reached && Main::world == worlds::kNormal ? 1 : 0);
    // The gas lies over the scene, so it must let clicks through even when its alpha is 0.
    gas.setTakesMouse(false);
  }
}

void _42_Mirror::showMiti() {
  area().setAlpha(zt == Passage ? 1 : 0);
  area().setTakesMouse(false);
}

void _46_SAMPLE::showMiti() {
  for (const Clip& face : faces()) face.setVisible(Line::index == kHotelRoute);
}

void _59_DreamText::showMiti() {
  for (const Clip& writing : faces()) {
    writing.setVisible(Main::world != worlds::kNormal);
    writing.setTakesMouse(false);
  }
}

void _85_Fan::showMiti() { area().setVisible(zt != Absent); }

void _107_NightForCourtyard::showMiti() {
  const bool night = Main::world == worlds::kPast;
  area().setVisible(night);
  // The courtyard's own clips are changed only in camera 1 and when the night clip is there; other
  // views keep theirs.
  if (!area() || Room::cam != 1) return;
  Main::view()["h1"].setVisible(!night);
  Main::view()["fog"].setVisible(!night);
}

void _108_JQK::showMiti() { area().setVisible(Main::world == worlds::kPast); }

// The length is fixed at nine because the redraw and the click both index every piece.
SavedShape _14_Sight::savedShape() const { return {.re_arr = Shape::list(kLandscapePieces, Shape::boolean())}; }

// Serves the constructor and also outside callers, who must redraw afterwards to show the pieces
// again.
void _14_Sight::makeWhole() { re_arr = Value::filled(kLandscapePieces, true); }

void _14_Sight::showMiti() {
  const Clip landscape = area();
  landscape.setVisible(Main::world != worlds::kNormal);
  for (int piece = 0; piece < kLandscapePieces; ++piece) landscape.part("s", piece).setVisible(re_arr[piece].truthy());
}

void _14_Sight::solve(Point at) {
  if (zt != 0 || !area().visibleAndHit(at)) return;
  for (int piece = 0; piece < kLandscapePieces; ++piece) {
    // Pieces already torn off are invisible and are passed over. The return below ends the search,
    // so a click removes one piece, the lowest in number where two overlap.
    if (!area().part("s", piece).visibleAndHit(at)) continue;
    re_arr.at(piece) = false;
    showMiti();
    return play("page");
  }
}

void _34_Screen::showMiti() {
  // Undoes the hiding in `solve`, which is not stored, so every redraw brings the screensaver
  // back.
  for (const Clip& saver : faces()) saver.show();
}

void _34_Screen::solve(Point at) {
  if (!area().visibleAndHit(at)) return;
  area().hide();
  play("扑克");
}

void _80_Run::solve(Point at) {
  if (zt == Unpaid && area().visibleAndHit(at)) say("需求投币。");
}

}  // namespace merrowin

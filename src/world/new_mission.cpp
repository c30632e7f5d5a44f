/*
 * Runs the banner from its appearance until it is clicked or the big map opens. Its frame handler
 * follows the state of the play screen.
 */
#include "world/new_mission.h"

#include "item/wpl.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "world/map.h"

namespace merrowin {

void NewMission::show() {
  if (NewMission* earlier = Main::cast().find<NewMission>()) earlier->dismiss();
  Main::cast().spawn<NewMission>();
}

Clip NewMission::mc() {
  const NewMission* banner = Main::cast().find<NewMission>();
  return banner ? banner->clip_ : Clip();
}

void NewMission::mouseUp(Point at) {
  NewMission* banner = Main::cast().find<NewMission>();
  if (banner && banner->clip_.visibleAndHit(at)) banner->openMap();
}

NewMission::NewMission() : clip_(keep(Game::MC.add("ui/new-mission"))) {
  clip_.field("t").setText("有新任务!");
  keep(clip_.onRelease([this](const MouseEvent&) { openMap(); }));
  keep(clip_.onFrame([this] { step(); }));
}

void NewMission::openMap() {
  // A click refused here leaves the banner up for a later one.
  if (Main::zt != Main::Exploring || Wpl::dragging()) return;
  Main::map().f_map();
  dismiss();
}

void NewMission::step() {
  // The big map removes the banner however it was opened; other states only hide it until
  // exploration resumes.
  if (!Main::begin || Main::zt == Main::BigMap) return dismiss();
  clip_.setVisible(Main::zt == Main::Exploring);
}

}  // namespace merrowin

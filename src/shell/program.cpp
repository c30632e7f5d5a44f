/*
 * Starts the game on a stage and clears up after it. The constructor resets the class-level state,
 * then defines the behaviours, and spawns `Game` last, so that both are in place for it. The
 * destructor's body runs before `stage_` is destroyed, so the reset there still has a stage.
 */
#include "shell/program.h"

#include "item/item.h"
#include "item/shuang_ji.h"
#include "item/wpl.h"
#include "juqing/common/get_tips.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "juqing/movie/effects.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/monologue.h"
#include "shell/play_time.h"
#include "shell/sounds.h"
#include "sl/sl.h"
#include "world/door.h"
#include "world/map.h"
#include "world/overlays.h"
#include "world/room.h"
#include "world/special.h"

namespace merrowin {
namespace {

/// Brings all class-level state back to its start-up values.
void resetClasses() {
  // Goes first, so that actors and registry members are destroyed while the state of the other
  // classes still stands.
  Main::reset();
  Game::reset();
  Sounds::reset();
  Time::reset();
  Album::reset();
  SL::reset();

  Room::reset();
  Door::reset();
  Map::reset();
  Special::reset();

  Item::reset();
  Wpl::reset();
  ShuangJi::reset();
  Miti::reset();

  Plot::reset();
  Line::reset();
  GetTips::reset();
  Change::reset();
}

void defineBehaviours(Stage& stage) {
  stage.define<Monologue>("Monologue");
  stage.define<RedTunnel>("RedTunnel");
  defineOverlays(stage);
}

}  // namespace

Program::Program(Platform platform, const Library& library) : stage_(platform, library) {
  resetClasses();
  defineBehaviours(stage_);
  stage_.cast().spawn<Game>();
}

// The classes hold clips, listeners and timers, which must not outlive their stage.
Program::~Program() { resetClasses(); }

}  // namespace merrowin

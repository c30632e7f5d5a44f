/*
 * Takes a running game through a save, a restart and a load by way of the menu.
 */
#include "platform/sdl/record_json.h"
#include "shell/main_screen.h"
#include "sl/saved_games.h"
#include "sl/sl.h"
#include "support/player.h"

namespace merrowin {

void Player::saveRestartAndLoad() {
  const std::string name = SL::slotName(SL::kSlots);
  saved_games::saveNow(name);
  restart();
  Record& record = platform.store.disk.at(name);
  // The fake disk keeps records as objects; the trip through JSON shows whether the save survives
  // as text.
  record = sdl::fromJson(sdl::toJson(record));
  reachMenu();
  click("t_loadGame");
  confirmSlot(SL::kSlots);
  waitUntil([] { return Main::begin; });
}

void Player::confirmSlot(int slot) {
  click("sl.b" + std::to_string(slot));
  click("sl.tips.yes");
}

}  // namespace merrowin

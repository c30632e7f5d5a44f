#pragma once

#include "support/player.h"

namespace merrowin {

/// From the title of a first game to the photo wall, doing what the tip boxes say.
void playTutorial(Player& player);

/// From the photo wall through a route's opening, to free exploration.
void chooseRoute(Player& player, int route);

}  // namespace merrowin

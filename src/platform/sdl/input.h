#pragma once

#include <SDL.h>

#include "stage/stage.h"

namespace merrowin::sdl {

/// Hands an event to the stage, if it is one that the stage knows. SDL reports the first finger as the mouse.
void deliver(const SDL_Event& event, const Matrix& windowToStage, Stage& stage);

}  // namespace merrowin::sdl

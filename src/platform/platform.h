#pragma once

#include "platform/audio.h"
#include "platform/renderer.h"
#include "platform/store.h"
#include "platform/system.h"

namespace merrowin {

/// Everything outside the program that the game may touch.
struct Platform {
  Renderer& renderer;
  Audio& audio;
  Store& store;
  System& system;
};

/// The platform of the stage that is running.
Platform& platform();

}  // namespace merrowin

#pragma once

#include "recipe.h"

namespace bake_sound {

struct Performance {
  Samples sound;       ///< with the last notes ringing on
  double seconds = 0;  ///< up to the last bar line
};

/// Plays a score on the sound font. Anything abc2midi complains of is an error: a short bar, a short voice.
Performance perform(const Score& score, const Location& where, const Workshop& workshop);

}  // namespace bake_sound

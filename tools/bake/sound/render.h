#pragma once

#include <string>

#include "recipe.h"

namespace bake_sound {

/// The finished Ogg Vorbis file of a recipe: mixed, looped or trimmed, and at the level of its kind.
std::string render(const Recipe& recipe);

}  // namespace bake_sound

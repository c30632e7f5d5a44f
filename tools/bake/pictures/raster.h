#pragma once

#include <optional>
#include <string>

#include "markup.h"
#include "pixels.h"

namespace bake {

/// Names the renderer, for the recipes of what is cached.
std::string rendererVersion();

/// Renders one window of the drawing at `density` pixels to the unit. Throws `BadValue`.
Pixels render(const Markup& markup, double density, const Window& window);

/// Renders all that the drawing paints, or all of it inside `limit`, and no more. Throws `BadValue`.
Pixels renderInk(const Markup& markup, double density, const std::optional<Window>& limit);

}  // namespace bake

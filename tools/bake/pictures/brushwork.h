#pragma once

#include "element.h"

namespace bake {

/// Turns the figure artist's two marks into plain SVG: `data-brush`, a stroke that swells and tapers, and `data-cel`, a
/// shape that keeps its shading inside its outline.
void spellOutBrushwork(Element& root, const std::filesystem::path& file, Problems& problems);

}  // namespace bake

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "element.h"

namespace bake {

/// Replaces each `data-repeat` element below `root` by its copies. `symbols` is what `*` is matched against.
void expandRepeats(Element& root, const std::filesystem::path& file, const std::vector<std::string>& symbols,
                   Problems& problems);

}  // namespace bake

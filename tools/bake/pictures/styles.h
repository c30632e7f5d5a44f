#pragma once

#include <filesystem>

#include "element.h"

namespace bake {

/// Turns `<style>` rules and `style` attributes into plain attributes. Each element then says all there is to say about
/// itself, wherever it is spliced, and one file's classes cannot reach another's elements.
void resolveStyles(Element& root, const std::filesystem::path& file, Problems& problems);

}  // namespace bake

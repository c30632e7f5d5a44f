#pragma once

#include <filesystem>
#include <string>

#include "definitions.h"

namespace bake {

/// SVG elements that need nothing else: a drawing with just the definitions that it uses.
struct Markup {
  std::string text;
  std::string imageDigests;  ///< Stands for the content of the files that the text links to.
  double reach = 0;          ///< About how far filters carry paint beyond the geometry, in units.

  /// All that the rendered pixels depend on.
  std::string recipe() const { return text + imageDigests; }
};

enum class Purpose {
  Picture,  ///< Without the `data-hit` shapes.
  Shape,    ///< With them, and without what has `pointer-events="none"`.
};

/// Writes `drawing`, which stands in `file`, as text. Broken references go to `problems`; linked files to `links`.
Markup composeDrawing(const Element& drawing, Purpose purpose, const std::filesystem::path& file,
                      const Definitions& scope, Problems& problems,
                      std::vector<std::filesystem::path>* links = nullptr);

}  // namespace bake

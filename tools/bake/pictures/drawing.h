#pragma once

#include <optional>
#include <string>

#include "attributes.h"
#include "cache.h"
#include "markup.h"

namespace bake {

inline constexpr std::string_view kPictureFolder = "pictures";

/// One rendering. A drawing whose shape is not just where it is opaque takes two: one for the eye, one for the mouse.
struct Order {
  Markup markup;
  double density = 0;
  std::optional<Rect> limit;
  bool wantsPicture = true;
  bool wantsShape = true;
};

struct BakedDrawing {
  art::Drawing drawing;
  double alpha = 1;  ///< Of a translucent fill.
};

/// Renders the order unless the cache has it. Nothing when it leaves no mark. Throws `BadValue`.
std::optional<BakedDrawing> bakeDrawing(const Order& order, const Cache& cache);

/// Where the cache keeps a baked drawing's picture.
std::filesystem::path cachedPicture(const art::Drawing& drawing, const Cache& cache);

}  // namespace bake

#pragma once

#include <vector>

#include "attributes.h"

namespace bake {

/// The tween of a child, or of a plain group around it.
struct Motion {
  art::Tween tween;
  Matrix inner;  ///< From the child's coordinates to those in which the tween works.
};

/// The stage knows no groups, only one tween to a child. This is the one that does what all of these, the outermost
/// first, do together.
art::Tween combined(const std::vector<Motion>& motions);

/// Makes the child fainter by a factor, whether or not a tween sets its alpha.
void fade(art::Child& child, double factor);

}  // namespace bake

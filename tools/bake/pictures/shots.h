#pragma once

#include "passes.h"

namespace bake {

/// Fills in what a document takes from its sets: backdrops, cut-outs, hit shapes and positions. See docs/sets.md.
void takeShots(Document& document, PassContext& context);

}  // namespace bake

#pragma once

#include "element.h"

namespace bake {

/// Spells each `feDropShadow` out in older filter steps. Debian 12's librsvg does not know it, and draws nothing at all
/// of an element that has one.
void spellOutDropShadows(Element& element);

}  // namespace bake

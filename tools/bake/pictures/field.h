#pragma once

#include "lineage.h"

namespace bake {

/// The text field that the current element describes. Throws `BadValue`.
art::Field readField(const Lineage& lineage);

}  // namespace bake

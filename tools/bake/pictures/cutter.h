#pragma once

#include <optional>
#include <string>
#include <vector>

#include "attributes.h"
#include "document.h"
#include "ledger.h"

namespace bake {

/// A drawing that has yet to be rendered. An empty `art::Drawing` holds its place in the symbol.
struct Sketch {
  size_t timeline = 0;
  size_t child = 0;
  Element content;
  double density = 0;
  std::optional<Rect> limit;
  int line = 0;
};

struct Cut {
  art::Symbol symbol;
  std::vector<Sketch> sketches;  ///< Those of one timeline are in the order of its children.
  std::vector<LedgerEntry::Instance> instances;
};

/// Sorts a document's elements into clips, fields, instances of `symbols` (which is sorted) and drawings.
Cut cutDocument(const Document& document, const std::vector<std::string>& symbols, Problems& problems);

}  // namespace bake

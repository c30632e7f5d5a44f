/*
 * Indexes the elements of a document by id and answers references to them. Adding walks the whole
 * tree below the root, whose own id is not entered. Finding tries this scope before the outer one,
 * so an id here hides the same id further out.
 */
#include "definitions.h"

#include <set>

#include "words.h"

namespace bake {

bool isDefinition(const Element& element) {
  static const std::set<std::string> kTags = {"defs",   "symbol", "linearGradient", "radialGradient", "pattern",
                                              "filter", "mask",   "clipPath",       "marker"};
  return kTags.contains(element.tag);
}

void Definitions::add(const Document& document, Problems& problems) {
  for (const Element& child : document.root.children) add(child, document, problems);
}

void Definitions::add(const Element& element, const Document& document, Problems& problems) {
  if (const std::string* id = element.find("id")) {
    // The first holder of an id keeps it, since try_emplace leaves an existing entry alone.
    const Entry& first = entries_.try_emplace(*id, Entry{&element, &document, this}).first->second;
    // The copies that a repeat makes of one definition stand on one line, and the first speaks for all.
    if (first.document != &document || first.element->line != element.line) {
      const std::string place = first.document->file.string() + ":" + std::to_string(first.element->line);
      problems.add(SourceError(document.file, element.line, "the id " + inQuotes(*id) + " is taken: " + place).what());
    }
  }
  for (const Element& child : element.children) add(child, document, problems);
}

const Definitions::Entry* Definitions::find(const std::string& id) const {
  const auto found = entries_.find(id);
  // An unordered_map does not move its entries as it grows, so the pointer stays good after later
  // calls of add.
  if (found != entries_.end()) return &found->second;
  return outer_ ? outer_->find(id) : nullptr;
}

}  // namespace bake

#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "document.h"

namespace bake {

/// Whether the element is drawn only where something refers to it: a gradient, a filter, `<defs>`.
bool isDefinition(const Element& element);

/// The elements that have an `id`, in one file or in the whole kit. The documents must outlive it.
class Definitions {
 public:
  struct Entry {
    const Element* element;
    const Document* document;
    const Definitions* scope;  ///< Where the entry's own references are looked up.
  };

  /// What this scope lacks is looked for in `outer`. The kit has no outer scope, so no file can change a prop.
  explicit Definitions(const Definitions* outer = nullptr) : outer_(outer) {}
  Definitions(const Definitions&) = delete;
  Definitions& operator=(const Definitions&) = delete;

  void add(const Document& document, Problems& problems);
  const Entry* find(const std::string& id) const;

 private:
  void add(const Element& element, const Document& document, Problems& problems);

  const Definitions* outer_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace bake

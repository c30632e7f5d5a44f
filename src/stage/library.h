#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/symbol.h"

namespace merrowin {

/// The baked symbols, each read from the data folder when it is first asked for.
class Library {
 public:
  /// A library without a folder holds only what is added to it.
  Library() = default;
  explicit Library(std::string dataFolder);

  /// Null when there is no such symbol or its table is damaged. The symbol lives as long as the library.
  const art::Symbol* find(std::string_view name) const;
  /// The names of all symbols that begin with `prefix`, sorted.
  std::vector<std::string> names(std::string_view prefix = "") const;
  void add(std::string name, art::Symbol symbol);

  const std::string& dataFolder() const { return dataFolder_; }

 private:
  std::string dataFolder_;
  mutable std::map<std::string, art::Symbol, std::less<>> symbols_;
};

}  // namespace merrowin

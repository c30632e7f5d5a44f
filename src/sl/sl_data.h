#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "sl/save_keys.h"

namespace merrowin {

/// Carries a game into a record and back. It works on the registries that `Main` holds, and must not outlive them.
class SL_data {
 public:
  void save(Record& record) const;

  /// What keeps the record from being loaded, if anything does. It changes nothing.
  std::optional<std::string> fault(const Record& record) const;

  /// Restores the game from a record without a fault, redraws the play screen, and counts the load in the record.
  void load(Record& record) const;

 private:
  std::vector<SaveKey> keys_ = saveKeys();
};

}  // namespace merrowin

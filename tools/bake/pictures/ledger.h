#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// What one symbol was baked from and into.
struct LedgerEntry {
  struct Instance {
    std::string symbol;
    int line = 0;
  };

  std::string setting;                       ///< Stands for the bake itself, the kit and the names of all symbols.
  std::map<std::string, std::string> reads;  ///< The stamp of each file that was read.
  std::vector<std::string> outputs;          ///< Relative to the data folder.
  std::vector<Instance> instances;
};

/// By symbol name. Kept in the data folder, so that a run can skip the symbols whose sources have not changed.
using Ledger = std::map<std::string, LedgerEntry>;

/// A ledger that is absent or unreadable is empty, and everything is baked again.
Ledger readLedger(const std::filesystem::path& file);
void writeLedger(const std::filesystem::path& file, const Ledger& ledger);

}  // namespace bake

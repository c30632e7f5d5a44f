#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ledger.h"
#include "passes.h"

namespace bake {

/// Writes one symbol's table and pictures into the data folder. Nothing when it has mistakes, which are then in the
/// context's problems.
std::optional<LedgerEntry> bakeSymbol(const std::string& name, const std::filesystem::path& data, PassContext& context);

}  // namespace bake

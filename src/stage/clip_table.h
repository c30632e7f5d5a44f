#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/symbol.h"

/// A symbol as it lies in the data folder.
namespace merrowin::art {

inline constexpr std::string_view kTableFolder = "symbols";
inline constexpr std::string_view kTableExtension = ".clip";

/// Relative to the data folder.
std::string tableFile(std::string_view symbolName);

std::string encodeTable(const Symbol& symbol);

/// Nothing when the bytes are damaged or of another format, or describe clips that cannot be built.
std::optional<Symbol> decodeTable(std::string_view bytes);

}  // namespace merrowin::art

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The list of the baked files that the build leaves in the data folder, by which a start tells a whole copy of the
/// game from a damaged or partial one.
namespace merrowin::art {

inline constexpr std::string_view kManifestFile = "manifest";

/// One line for each file below the folder, sorted: its path from the folder, a tab and its size in bytes. The bakes'
/// own bookkeeping (what starts with a dot) and the manifest itself are left out.
std::string manifestOf(const std::string& dataFolder);

/// What a player would miss, in a line: the first file of the manifest that is absent or of another size, or the
/// manifest itself when it cannot be read. Nothing when the folder holds all that the build made.
std::optional<std::string> damageOf(const std::string& dataFolder);

}  // namespace merrowin::art

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// The list of the baked files that the build leaves in the data folder, by which the game tells a whole copy of it
/// from a damaged or partial one.
namespace merrowin::art {

inline constexpr std::string_view kManifestFile = "manifest";
/// The folder of the pictures, which are most of the data and are checked one by one when first read.
inline constexpr std::string_view kPictureFolder = "pictures/";

/// One line for each file below the folder, sorted: its path from the folder, a tab and its size in bytes. The bakes'
/// own bookkeeping (what starts with a dot) and the manifest itself are left out.
std::string manifestOf(const std::string& dataFolder);

/// The sizes that the manifest gives, by path from the data folder.
class Manifest {
 public:
  /// The folder's manifest, or a line for the player when it is missing or damaged.
  static std::optional<Manifest> read(const std::string& dataFolder, std::string* damage = nullptr);

  const std::unordered_map<std::string, std::uintmax_t>& sizes() const { return sizes_; }
  /// What a player would miss, in a line, when the file is listed and absent or of another size.
  std::optional<std::string> damageOf(std::string_view file) const;

 private:
  std::string folder_;
  std::unordered_map<std::string, std::uintmax_t> sizes_;
};

/// What a player would miss at the start, in a line: the manifest itself when it cannot be read, or the first file
/// outside the pictures that is absent or of another size. Nothing when all of that is as the build made it.
std::optional<std::string> damageOf(const std::string& dataFolder);

/// The line for a file of the installed game that is there but cannot be read as what it should be.
std::string undecodable(const std::string& path);

}  // namespace merrowin::art

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  /// The folder's manifest, or nothing with a line for the player when it is missing or damaged.
  static std::optional<Manifest> read(const std::string& dataFolder, std::string* damage = nullptr);

  /// What a player would miss, in a line, when the file is listed and absent or of another size.
  std::optional<std::string> damageOf(std::string_view file) const;
  /// The same for the first listed file outside the pictures.
  std::optional<std::string> damageOutsideThePictures() const;

 private:
  struct Entry {
    std::string_view file;
    std::uintmax_t size = 0;
  };

  std::optional<std::string> damageOf(const Entry& entry) const;

  std::string folder_;
  /// The manifest's text, which the entries point into, and which stays where it is when the manifest is moved.
  std::unique_ptr<const std::string> text_;
  /// Sorted by file, as the build writes them.
  std::vector<Entry> entries_;
};

/// What a player would miss at the start, in a line: the manifest itself when it cannot be read, or the first file
/// outside the pictures that is absent or of another size. Nothing when all of that is as the build made it.
std::optional<std::string> damageOf(const std::string& dataFolder);

/// The line for a file of the installed game that is there but cannot be read as what it should be.
std::string undecodable(const std::string& path);

}  // namespace merrowin::art

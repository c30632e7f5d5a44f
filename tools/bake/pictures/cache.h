#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bake {

/// Files that are costly to make, named by what they are made from and shared by every checkout on the machine.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// `merrowin/pictures` under `$XDG_CACHE_HOME` or `~/.cache`.
  static std::filesystem::path usualFolder();

  /// The file for `recipe`, which must hold everything that its bytes depend on. `make` is called for the bytes only if
  /// nobody has made them; whoever asks meanwhile, in any thread or process, waits for them.
  std::filesystem::path obtain(std::string_view recipe, std::string_view extension,
                               const std::function<std::string()>& make) const;

  /// Where the file that `obtain` returned under this file name lies.
  std::filesystem::path pathOf(const std::string& name) const { return folder_ / name.substr(0, 2) / name; }

 private:
  std::filesystem::path folder_;
};

}  // namespace bake

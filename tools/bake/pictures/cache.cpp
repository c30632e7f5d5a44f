/*
 * Makes a costly file once for each recipe, whose digest names it, while a lock file beside it
 * holds up others who want the same.
 */
#include "cache.h"

#include "files.h"

namespace bake {

namespace fs = std::filesystem;

fs::path Cache::usualFolder() { return cacheFolder("pictures"); }

fs::path Cache::obtain(std::string_view recipe, std::string_view extension,
                       const std::function<std::string()>& make) const {
  const fs::path file = pathOf(digestOf(recipe).append(extension));
  if (fs::exists(file)) return file;
  const fs::path lockFile = file.string() + ".lock";
  const FileLock lock(lockFile);
  // Someone else may have made it during the wait.
  if (!fs::exists(file)) writeFile(file, make());
  fs::remove(lockFile);
  return file;
}

}  // namespace bake

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct Request {
  std::filesystem::path assets;
  std::filesystem::path data;
  std::filesystem::path cache;
  /// Only the symbols whose names begin with one of these are baked; without any, all.
  std::vector<std::string> prefixes{};
  int jobs = 1;
  /// Hears of each symbol that is finished, one call at a time.
  std::function<void(size_t done, size_t total, const std::string& symbol)> progress{};
};

struct Outcome {
  size_t baked = 0;                   ///< Not counting the symbols that were up to date.
  std::vector<std::string> mistakes;  ///< Each begins with its file and line.
};

/// Brings the data folder's symbols and pictures up to date. A symbol with a mistake is left out; the rest are written.
Outcome bakePictures(const Request& request);

}  // namespace bake

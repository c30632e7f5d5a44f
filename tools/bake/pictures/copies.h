#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cache.h"

namespace bake {

/// Puts the smaller copies of a baked picture beside it in the data folder, each made once in the cache, and answers
/// their files relative to that folder. `file` is the picture's, relative to the data folder too.
std::vector<std::string> placeSmallerCopies(const std::string& file, const Cache& cache,
                                            const std::filesystem::path& data);

}  // namespace bake

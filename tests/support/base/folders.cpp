/*
 * Gives tests the folders fixed at build time, and temporary ones under the system's temp
 * directory.
 */
#include "support/base/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace merrowin {

std::string dataFolder() { return MERROWIN_DATA; }

std::string sourceFolder() { return MERROWIN_SOURCE; }

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "merrowin-XXXXXX") {
  // mkdtemp fills in the six X's in place, so path_ then holds the folder's real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace merrowin

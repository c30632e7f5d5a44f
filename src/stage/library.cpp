/*
 * Serves symbols by name from a map that fills as they are asked for. find() tries the map before
 * the data folder, so a symbol given to add() takes precedence over a file of the same name.
 * names() merges both sources.
 */
#include "stage/library.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/diagnostic.h"
#include "stage/clip_table.h"

namespace merrowin {

namespace fs = std::filesystem;

Library::Library(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

const art::Symbol* Library::find(std::string_view name) const {
  if (const auto known = symbols_.find(name); known != symbols_.end()) return &known->second;
  if (dataFolder_.empty()) return nullptr;

  const fs::path file = fs::path(dataFolder_) / art::tableFile(name);
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto symbol = art::decodeTable(bytes.view());
  if (!symbol) {
    // The failure is not remembered, so the next request reads the file and warns again.
    warning(file.string() + " is damaged");
    return nullptr;
  }
  // Map entries do not move when others are inserted, so pointers handed out earlier stay valid.
  return &symbols_.emplace(name, std::move(*symbol)).first->second;
}

std::vector<std::string> Library::names(std::string_view prefix) const {
  std::set<std::string> all;
  for (const auto& known : symbols_) all.insert(known.first);
  if (!dataFolder_.empty()) {
    const fs::path folder = fs::path(dataFolder_) / art::kTableFolder;
    // With an error code a missing folder yields an empty walk instead of an exception.
    std::error_code noFolder;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, noFolder)) {
      if (file.extension() == art::kTableExtension) all.insert(file.lexically_relative(folder).replace_extension());
    }
  }
  std::erase_if(all, [prefix](const std::string& name) { return !name.starts_with(prefix); });
  return {all.begin(), all.end()};
}

void Library::add(std::string name, art::Symbol symbol) {
  symbols_.insert_or_assign(std::move(name), std::move(symbol));
}

}  // namespace merrowin

#include "stage/manifest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace merrowin::art {

namespace fs = std::filesystem;

constexpr unsigned kLookers = 8;

std::string manifestOf(const std::string& dataFolder) {
  std::vector<std::pair<std::string, std::uintmax_t>> files;
  for (auto entry = fs::recursive_directory_iterator(dataFolder); entry != fs::recursive_directory_iterator();
       ++entry) {
    const fs::path relative = entry->path().lexically_relative(dataFolder);
    if (entry->path().filename().string().starts_with('.') || relative == kManifestFile) {
      if (entry->is_directory()) entry.disable_recursion_pending();
      continue;
    }
    if (entry->is_regular_file()) files.emplace_back(relative.generic_string(), entry->file_size());
  }
  std::ranges::sort(files);
  std::string lines;
  for (const auto& [path, size] : files) lines += path + '\t' + std::to_string(size) + '\n';
  return lines;
}

namespace {

struct Entry {
  std::string_view path;
  std::uintmax_t size = 0;
};

std::optional<std::vector<Entry>> entriesOf(std::string_view manifest) {
  std::vector<Entry> entries;
  for (std::string_view rest = manifest; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t tab = line.rfind('\t');
    Entry entry;
    if (tab == std::string_view::npos ||
        std::from_chars(line.data() + tab + 1, line.data() + line.size(), entry.size).ptr !=
            line.data() + line.size()) {
      return std::nullopt;
    }
    entry.path = line.substr(0, tab);
    entries.push_back(entry);
  }
  return entries;
}

/// The first entry from `first` on, taking every `step`th, that the folder does not hold as listed. It allocates
/// nothing, so that a looker's thread leaves no memory pool of its own behind.
std::optional<std::size_t> firstFault(const std::vector<fs::path>& paths, const std::vector<Entry>& entries,
                                      std::size_t first, std::size_t step) {
  for (std::size_t i = first; i < entries.size(); i += step) {
    std::error_code absent;
    if (fs::file_size(paths[i], absent) != entries[i].size || absent) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> damageOf(const std::string& dataFolder) {
  const std::string folder = dataFolder + '/';
  std::ifstream in(folder + std::string(kManifestFile), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string manifest = std::move(bytes).str();
  if (!in || manifest.empty()) return "the list of the game's files is missing from " + dataFolder;
  const auto entries = entriesOf(manifest);
  if (!entries) return "the list of the game's files in " + dataFolder + " is damaged";

  // Each look at a file's size waits on the system, and a start looks at thousands, so a few look at once.
  std::vector<fs::path> paths;
  paths.reserve(entries->size());
  for (const Entry& entry : *entries) paths.emplace_back(folder + std::string(entry.path));
  const std::size_t lookers = std::clamp(std::thread::hardware_concurrency(), 1U, kLookers);
  std::vector<std::optional<std::size_t>> faults(lookers);
  {
    std::vector<std::jthread> threads;
    threads.reserve(lookers);
    for (std::size_t looker = 0; looker < lookers; ++looker) {
      threads.emplace_back([&, looker] { faults[looker] = firstFault(paths, *entries, looker, lookers); });
    }
  }
  std::optional<std::size_t> fault;
  for (const auto& found : faults) {
    if (found && (!fault || *found < *fault)) fault = found;
  }
  if (!fault) return std::nullopt;

  const Entry& entry = entries->at(*fault);
  const std::string path = paths[*fault].string();
  std::error_code absent;
  const std::uintmax_t size = fs::file_size(path, absent);
  if (absent) return "the game's data is incomplete: " + path + " is missing";
  return "the game's data is damaged: " + path + " holds " + std::to_string(size) + " bytes of " +
         std::to_string(entry.size);
}

}  // namespace merrowin::art

#include "stage/manifest.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace merrowin::art {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kReinstall = "请重新安装游戏。";

std::string missing(const std::string& path) { return "游戏文件不全：缺少 " + path + "。" + std::string(kReinstall); }

}  // namespace

std::string undecodable(const std::string& path) {
  return "游戏文件已损坏：" + path + " 无法读取。" + std::string(kReinstall);
}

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

std::optional<Manifest> Manifest::read(const std::string& dataFolder, std::string* damage) {
  const std::string path = dataFolder + '/' + std::string(kManifestFile);
  const auto refuse = [&](std::string line) {
    if (damage) *damage = std::move(line);
    return std::nullopt;
  };
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = std::move(bytes).str();
  if (!in || text.empty()) return refuse("游戏文件不全：缺少文件清单 " + path + "。" + std::string(kReinstall));

  Manifest manifest;
  manifest.folder_ = dataFolder + '/';
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t tab = line.rfind('\t');
    std::uintmax_t size = 0;
    if (tab == std::string_view::npos ||
        std::from_chars(line.data() + tab + 1, line.data() + line.size(), size).ptr != line.data() + line.size()) {
      return refuse("游戏文件已损坏：文件清单 " + path + " 无法读取。" + std::string(kReinstall));
    }
    manifest.sizes_.emplace(line.substr(0, tab), size);
  }
  return manifest;
}

std::optional<std::string> Manifest::damageOf(std::string_view file) const {
  const auto listed = sizes_.find(std::string(file));
  if (listed == sizes_.end()) return std::nullopt;
  const std::string path = folder_ + listed->first;
  std::error_code absent;
  const std::uintmax_t size = fs::file_size(path, absent);
  if (absent) return missing(path);
  if (size == listed->second) return std::nullopt;
  return "游戏文件已损坏：" + path + " 有 " + std::to_string(size) + " 字节，应有 " + std::to_string(listed->second) +
         " 字节。" + std::string(kReinstall);
}

std::optional<std::string> damageOf(const std::string& dataFolder) {
  std::string damage;
  const auto manifest = Manifest::read(dataFolder, &damage);
  if (!manifest) return damage;
  // In the manifest's order, so that the same damage is always told the same way.
  std::vector<std::string_view> files;
  for (const auto& [file, size] : manifest->sizes()) {
    if (!file.starts_with(kPictureFolder)) files.push_back(file);
  }
  std::ranges::sort(files);
  for (const std::string_view file : files) {
    if (auto fault = manifest->damageOf(file)) return fault;
  }
  return std::nullopt;
}

}  // namespace merrowin::art

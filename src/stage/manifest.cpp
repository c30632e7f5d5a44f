/*
 * Lists the files of a data folder with their sizes and checks the folder against such a list.
 * manifestOf() makes the text, Manifest::read() parses it into sorted entries, and the damageOf()
 * functions compare those with the disk by presence and size, not by content. Faults come back as
 * messages for the player; from a check, nullopt means that none was found.
 */
#include "stage/manifest.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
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
      // Only an entry's own name is tested for the dot, so without this the files inside a hidden
      // folder would be listed.
      if (entry->is_directory()) entry.disable_recursion_pending();
      continue;
    }
    if (entry->is_regular_file()) files.emplace_back(relative.generic_string(), entry->file_size());
  }
  // Directory order is unspecified; sorting makes the text repeatable and suits the binary search
  // in damageOf().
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
  Manifest manifest;
  std::string text;
  if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
    // Read as a whole: at the start, a stream's machinery would cost more than the reading itself.
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(path, unknown);
    text.resize(unknown ? 0 : static_cast<std::size_t>(size));
    // Cut to what was really read. A file that is absent, unreadable or empty thus ends in the
    // same refusal below.
    text.resize(std::fread(text.data(), 1, text.size(), in));
    std::fclose(in);
  }
  if (text.empty()) return refuse("游戏文件不全：缺少文件清单 " + path + "。" + std::string(kReinstall));
  // The entries are views into this text. On the heap its characters stay put when the manifest is
  // moved, which a short string held directly would not ensure.
  manifest.text_ = std::make_unique<const std::string>(std::move(text));

  manifest.folder_ = dataFolder + '/';
  for (std::string_view rest = *manifest.text_; !rest.empty();) {
    // The last line may lack its newline.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // The last tab separates the size, so a path may itself contain tabs. An empty line has none
    // and refuses the whole manifest.
    const std::size_t tab = line.rfind('\t');
    Entry entry;
    if (tab == std::string_view::npos ||
        std::from_chars(line.data() + tab + 1, line.data() + line.size(), entry.size).ptr !=
            line.data() + line.size()) {
      return refuse("游戏文件已损坏：文件清单 " + path + " 无法读取。" + std::string(kReinstall));
    }
    entry.file = line.substr(0, tab);
    manifest.entries_.push_back(entry);
  }
  // A manifest written by hand may be out of order.
  const auto byFile = [](const Entry& a, const Entry& b) { return a.file < b.file; };
  if (!std::ranges::is_sorted(manifest.entries_, byFile)) std::ranges::sort(manifest.entries_, byFile);
  return manifest;
}

std::optional<std::string> Manifest::damageOf(std::string_view file) const {
  const auto listed = std::ranges::lower_bound(entries_, file, {}, &Entry::file);
  // A file that is not listed has no size to compare with, so no fault is reported.
  if (listed == entries_.end() || listed->file != file) return std::nullopt;
  return damageOf(*listed);
}

std::optional<std::string> Manifest::damageOf(const Entry& entry) const {
  const std::string path = folder_ + std::string(entry.file);
  std::error_code absent;
  const std::uintmax_t size = fs::file_size(path, absent);
  // Any failure to get the size, not just absence, is reported as a missing file.
  if (absent) return missing(path);
  if (size == entry.size) return std::nullopt;
  return "游戏文件已损坏：" + path + " 有 " + std::to_string(size) + " 字节，应有 " + std::to_string(entry.size) +
         " 字节。" + std::string(kReinstall);
}

std::optional<std::string> Manifest::damageOutsideThePictures() const {
  for (const Entry& entry : entries_) {
    // Pictures are passed over here, but damageOf() can still check one by name.
    if (entry.file.starts_with(kPictureFolder)) continue;
    if (auto fault = damageOf(entry)) return fault;
  }
  return std::nullopt;
}

std::optional<std::string> damageOf(const std::string& dataFolder) {
  std::string damage;
  const auto manifest = Manifest::read(dataFolder, &damage);
  // read() fills `damage` whenever it returns nothing, so the message is there to pass on.
  if (!manifest) return damage;
  return manifest->damageOutsideThePictures();
}

}  // namespace merrowin::art

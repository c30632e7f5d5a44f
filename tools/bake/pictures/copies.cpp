/*
 * Halves a baked picture as often as its size calls for, keeps each copy in the cache and links or
 * copies it into the data folder. The whole picture is read from the cache, by its file name.
 */
#include "copies.h"

#include "encode.h"
#include "files.h"
#include "platform/picture_levels.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Change it whenever the same picture would be halved differently.
constexpr std::string_view kMethod = "halved 1";

std::string readPicture(const fs::path& file) {
  auto bytes = readFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

/// Width and height, from the header.
std::pair<int, int> sizeOf(const std::string& png) {
  constexpr std::size_t kHeaderEnd = 24;
  if (png.size() < kHeaderEnd) throw std::runtime_error("a picture is cut short");
  const auto word = [&](std::size_t at) {
    int value = 0;
    // PNG stores width and height with the highest byte first: 0, 0, 1, 0 is 256.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(png[i]);
    return value;
  };
  return {word(16), word(20)};
}

}  // namespace

std::vector<std::string> placeSmallerCopies(const std::string& file, const Cache& cache, const fs::path& data) {
  namespace levels = merrowin::picture_levels;
  if (!levels::hasCopies(file)) return {};
  const fs::path whole = cache.pathOf(fs::path(file).filename());
  const std::string png = readPicture(whole);
  const auto [width, height] = sizeOf(png);
  std::vector<std::string> copies;
  for (int times = 1; times <= levels::countFor(width, height); ++times) {
    // The picture's own name is a digest of its recipe, so a changed picture gets new copies.
    const std::string recipe = std::string(kMethod) + " " + std::to_string(times) + " " + whole.filename().string();
    const fs::path made = cache.obtain(recipe, ".png", [&, times] {
      // Runs only when the cache lacks the copy. Each copy starts from the whole picture and needs
      // no smaller one before it.
      Pixels copy = decodePng(png);
      for (int i = 0; i < times; ++i) copy = copy.halved();
      return encodePng(copy);
    });
    const std::string& name = copies.emplace_back(levels::fileOf(file, times));
    linkOrCopy(made, data / name);
  }
  return copies;
}

}  // namespace bake

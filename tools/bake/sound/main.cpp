// bake_sounds ASSETS_DIR DATA_DIR: renders the scores and recipes to DATA_DIR/music and DATA_DIR/sounds.

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "files.h"
#include "recipe.h"
#include "render.h"

namespace bake_sound {
namespace {

namespace fs = std::filesystem;

// A change to the tool digest, the font's size or the recipe's text gives a new key, so older
// entries in the cache are passed by, not overwritten. The name is left out: two recipes with the
// same text share one render.
std::string cacheKey(const Recipe& recipe) {
  return bake::digestOf(TOOL_DIGEST + std::to_string(fs::file_size(SOUND_FONT)) + recipe.text);
}

// Workers share one Bake: recipes_, data_ and cache_ are const and read freely, next_ deals out
// the work, and console_ guards done_ and failed_ as well as the streams.
class Bake {
 public:
  Bake(const fs::path& assets, fs::path data) : recipes_(readRecipes(assets)), data_(std::move(data)) {}

  bool run() {
    fs::create_directories(cache_);
    prepareOutputFolders();
    // hardware_concurrency may return 0 when it cannot tell, and the clamp then still starts one
    // worker; 16 threads become 8.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
    for (auto& worker : workers) worker = std::jthread([this] { work(); });
    // Destroying the threads joins them, so failed_ is final and can be read without the lock.
    workers.clear();
    return !failed_;
  }

 private:
  /// A piece in the making holds some 200 MB.
  static constexpr unsigned kMostWorkers = 8;

  fs::path outputOf(const Recipe& recipe) const {
    return data_ / (recipe.kind == Recipe::Kind::Music ? "music" : "sounds") / (recipe.name + ".ogg");
  }

  /// A sound whose source is gone must go too, or a test would pass on it.
  void prepareOutputFolders() const {
    std::set<fs::path> wanted;
    for (const auto& recipe : recipes_) wanted.insert(outputOf(*recipe));
    for (const char* folder : {"music", "sounds"}) {
      fs::create_directories(data_ / folder);
      for (const auto& entry : fs::directory_iterator(data_ / folder)) {
        if (entry.path().extension() == ".ogg" && !wanted.contains(entry.path())) fs::remove(entry.path());
      }
    }
  }

  void work() {
    // The atomic increment hands each index to one worker only. An exception must be caught inside
    // the loop: leaving the thread it would end the program, while here the other recipes still
    // get baked.
    for (std::size_t i = next_++; i < recipes_.size(); i = next_++) {
      try {
        bake(*recipes_[i]);
      } catch (const std::exception& error) {
        const std::scoped_lock lock(console_);
        std::cerr << error.what() << '\n';
        failed_ = true;
      }
    }
  }

  void bake(const Recipe& recipe) {
    const std::string key = cacheKey(recipe);
    const fs::path cached = cache_ / (key + ".ogg");
    const bool known = fs::exists(cached);
    if (!known) {
      const bake::FileLock lock(cache_ / (key + ".lock"));
      // Another holder of the lock may have rendered the same key while this one waited, so look
      // again.
      if (!fs::exists(cached)) bake::writeFile(cached, render(recipe));
    }
    const std::string bytes = bake::contentsOf(cached);
    const fs::path output = outputOf(recipe);
    // An output that already has these bytes is not touched and keeps its modification time.
    if (!fs::exists(output) || bake::contentsOf(output) != bytes) bake::writeFile(output, bytes);

    const std::scoped_lock lock(console_);
    ++done_;
    // Cached recipes count but print nothing, so the numbers may jump: after three cached ones the
    // first line can read 4/10.
    if (!known) std::cout << "[sound " << done_ << '/' << recipes_.size() << "] " << recipe.name << std::endl;
  }

  const std::vector<RecipePtr> recipes_;
  const fs::path data_;
  const fs::path cache_ = bake::cacheFolder("sound");
  std::atomic<std::size_t> next_ = 0;
  std::mutex console_;
  int done_ = 0;
  bool failed_ = false;
};

}  // namespace
}  // namespace bake_sound

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake_sounds ASSETS_DIR DATA_DIR\n";
    return 2;
  }
  try {
    return bake_sound::Bake(argv[1], argv[2]).run() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

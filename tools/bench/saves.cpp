#include "measure.h"
#include "platform/sdl/disk_store.h"
#include "platform/sdl/record_json.h"
#include "shell/camera/album.h"
#include "shell/game.h"
#include "shell/play_time.h"
#include "shell/program.h"
#include "sl/auto_save.h"
#include "sl/saved_games.h"
#include "sl/sl.h"
#include "support/base/folders.h"
#include "support/player.h"

namespace merrowin {
namespace {

constexpr int kIterations = 200;
/// A grainy view at the camera's quality.
constexpr std::size_t kPhotoBytes = 60'000;

/// A game with a full album, whose records go to a real folder.
struct GameOnDisk {
  GameOnDisk() {
    SL::s0_init();
    stage().document().gotoAndStop(2);
    Game::MC = stage().document()["mc"];
    Game::play();
    while (Album::p.size() < Album::totalPic) {
      std::vector<std::uint8_t> photo(kPhotoBytes);
      std::ranges::generate(photo, [this] { return static_cast<std::uint8_t>(fake.system.generator()); });
      Album::p.push_back(std::make_shared<const std::vector<std::uint8_t>>(std::move(photo)));
    }
  }

  static void raiseCurtain() {
    while (!Main::begin) stage().advanceFrame();
  }

  TemporaryFolder folder;
  sdl::DiskStore store{folder.path()};
  FakePlatform fake;
  Program program{{fake.renderer, fake.audio, store, fake.system}, bakedLibrary()};
};

/// From the end of the scene until the record is safe on the disk.
void autosave(benchmark::State& state) {
  GameOnDisk game;
  measure(
      state, [] { ++Time::s; },
      [&] {
        AutoSave::start();
        game.store.flushChanged();
      });
}

/// Reading the file, checking it, restoring the game, and writing the raised count of loads back.
void load(benchmark::State& state) {
  GameOnDisk game;
  const std::string slot = SL::slotName(2);
  saved_games::saveNow(slot);
  measure(state, GameOnDisk::raiseCurtain, [&] {
    // As the next start would read it; the store that holds the folder keeps what it wrote.
    benchmark::DoNotOptimize(sdl::fromJson(sdl::Disk::read(game.folder.path() + "/" + slot + ".json").value()).empty());
    if (!saved_games::survey({slot}).front() || !saved_games::takeFromDisk(slot)) {
      return state.SkipWithError("no game to load");
    }
    saved_games::load(slot);
    game.store.flushChanged();
  });
}

BENCHMARK(autosave)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);
BENCHMARK(load)->UseManualTime()->Iterations(kIterations)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merrowin

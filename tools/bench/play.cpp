#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "measure.h"
#include "platform/sdl/screen.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/program.h"
#include "stage/library.h"
#include "stage/manifest.h"
#include "support/base/folders.h"
#include "support/player.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The software renderer at the window's usual size.
struct Display {
  /// As the window does: a frame, then the time before the next one.
  void show() {
    screen.present(stage().displayList());
    screen.idle();
  }

  sdl::Image pixels{1275, 750};
  sdl::Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(pixels.surface())};
  sdl::Screen screen{renderer.get(), dataFolder()};
};

std::vector<View> allViews(Player& player) {
  std::vector<View> views;
  for (const int room : roomsInUse()) {
    player.standIn(room, 1);
    for (int cam = 1; cam <= Main::view().frameCount(); ++cam) views.push_back({floorOf(room), room, cam});
  }
  return views;
}

double residentMiB() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// From nothing loaded until the title is drawn, with the check that the data is whole.
void start(benchmark::State& state) {
  measure(
      state, [] {},
      [] {
        const Library library(dataFolder());
        if (const auto damage = art::damageOf(library.dataFolder())) throw std::runtime_error(*damage);
        Display display;
        FakePlatform platform;
        const Program program(platform, library);
        display.show();
      });
}

/// Releases all over the warehouse and the side panel, with whatever they set off, but without drawing.
void release(benchmark::State& state) {
  Player player;
  std::mt19937 chance;
  Point at;
  int releases = 0;
  const auto prepare = [&] {
    if (releases++ % 50 == 0 || Game::zt != Game::Playing)
      player.explore({.route = 3, .room = 201 + releases / 50 % 8});
    player.waitFrames(10);
    at = {static_cast<double>(chance() % 850), static_cast<double>(chance() % 500)};
    player.press(at);
  };
  measure(state, prepare, [&] { player.release(at); });
}

/// Each view of the game in turn, from the redraw until it is on the screen. No picture is still cached by then.
void view_change(benchmark::State& state) {
  Display display;
  Player player;
  player.explore({.route = 1});
  const std::vector<View> views = allViews(player);
  display.show();
  std::size_t next = 0;
  measure(
      state, [] {},
      [&] {
        const View& view = views[next++ % views.size()];
        player.standIn(view.room, view.cam);
        display.show();
      });
  state.counters["resident_MiB"] = residentMiB();
}

/// A frame's step and a whole repaint, in each room of the warehouse.
void frame(benchmark::State& state) {
  Display display;
  Player player;
  player.explore({.route = 3, .room = 201});
  int frames = 0;
  const auto prepare = [&] {
    if (frames++ % 100 == 0) player.standIn(201 + frames / 100 % 8, 1);
    display.show();
    display.screen.invalidate();
  };
  measure(state, prepare, [&] {
    player.waitFrames(1);
    display.show();
  });
}

/// Standing in the first room as a new game leaves the player there, with its tips, banner and glints moving: a frame's
/// step and the repaint of what it changed. At 30 frames a second, `core_percent` is the share of a core this takes.
void standing(benchmark::State& state) {
  Display display;
  Player player;
  player.startGame();
  player.playScene();
  display.show();
  double total = 0;
  measure(
      state, [] {},
      [&] {
        const auto start = std::chrono::steady_clock::now();
        player.waitFrames(1);
        display.show();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      });
  state.counters["core_percent"] = 100 * total / static_cast<double>(state.iterations()) * 30;
}

/// The frames of a door's zoom.
void crossing(benchmark::State& state) {
  constexpr int kOfficeDoor = 211;
  Display display;
  Player player;
  player.explore({});
  const auto prepare = [&] {
    if (Main::zt != Main::Exploring) return;
    player.standIn(1, 1);
    display.show();
    Main::room().crossTheDoor(kOfficeDoor);
  };
  measure(state, prepare, [&] {
    player.waitFrames(1);
    display.show();
  });
}

/// One game after another in one run of the program, each set up, drawn and quit.
void games(benchmark::State& state) {
  constexpr int kWarmUpGames = 5;
  Display display;
  Player player;
  const auto playOne = [&] {
    player.startGame();
    display.show();
    Main::begin = false;
    player.waitUntil([] { return Game::zt == Game::Menu && !Main::waiting; });
    display.show();
  };
  for (int game = 0; game < kWarmUpGames; ++game) playOne();
  const double before = residentMiB();
  measure(
      state, [] {}, playOne);
  state.counters["growth_MiB"] = residentMiB() - before;
}

BENCHMARK(start)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(release)->UseManualTime()->Iterations(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(view_change)->UseManualTime()->Iterations(640)->Unit(benchmark::kMillisecond);
BENCHMARK(frame)->UseManualTime()->Iterations(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(standing)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(crossing)->UseManualTime()->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(games)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace merrowin

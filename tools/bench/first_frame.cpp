#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "measure.h"
#include "stage/library.h"
#include "support/base/folders.h"

extern char** environ;

namespace merrowin {
namespace {

namespace fs = std::filesystem;

struct FirstFrame {
  double ms = 0;
  double residentMiB = 0;
  int width = 0;
  int height = 0;
};

/// Starts the program and waits for it to end, with the time from the start until it showed its first frame.
FirstFrame firstFrameOf(std::vector<std::string> command) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  const auto started = std::chrono::steady_clock::now().time_since_epoch();
  const int failed = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string printed;
  char buffer[256];
  for (ssize_t read = 0; (read = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, read);
  close(out[0]);
  int status = 0;
  if (failed == 0) waitpid(child, &status, 0);
  long long shownNs = 0;
  long residentKiB = 0;
  FirstFrame frame;
  if (failed != 0 || status != 0 ||
      !(std::istringstream(printed) >> shownNs >> residentKiB >> frame.width >> frame.height))
    throw std::runtime_error(command[0] + " did not show its first frame");
  frame.ms = (shownNs - std::chrono::nanoseconds(started).count()) / 1e6;
  frame.residentMiB = residentKiB / 1024.0;
  return frame;
}

double percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

/// The game's start, from the program's launch until its title is on the screen, beside the floor of a bare program
/// that opens a window of the same size with the same renderer and draws the title's poster. The two take turns, so
/// that both meet the same machine. Needs a display, or else both draw with SDL's offscreen driver.
void start_to_first_frame(benchmark::State& state) {
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  const TemporaryFolder records;
  setenv("XDG_DATA_HOME", records.path().c_str(), 1);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string poster;
  const Library library(dataFolder());
  for (const art::Child& child : library.find("ui/front/poster")->timelines.front().children) {
    if (const auto* drawing = std::get_if<art::Drawing>(&child.content)) poster = dataFolder() + "/" + drawing->file;
  }

  const std::string game = (programs / "bench_start").string();
  const FirstFrame warm = firstFrameOf({game});
  const std::vector<std::string> floorCommand{(programs / "bench_floor").string(), poster, std::to_string(warm.width),
                                              std::to_string(warm.height)};
  firstFrameOf(floorCommand);
  std::vector<double> ours;
  std::vector<double> floor;
  double oursMiB = 0;
  double floorMiB = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    const FirstFrame bare = firstFrameOf(floorCommand);
    const FirstFrame mine = firstFrameOf({game});
    floor.push_back(bare.ms);
    ours.push_back(mine.ms);
    floorMiB = std::max(floorMiB, bare.residentMiB);
    oursMiB = std::max(oursMiB, mine.residentMiB);
    state.SetIterationTime(mine.ms / 1000);
  }
  state.counters["floor_p50_ms"] = percentile(floor, 50);
  state.counters["ours_p50_ms"] = percentile(ours, 50);
  state.counters["ratio_p50"] = percentile(ours, 50) / percentile(floor, 50);
  state.counters["floor_p90_ms"] = percentile(floor, 90);
  state.counters["ours_p90_ms"] = percentile(ours, 90);
  state.counters["ratio_p90"] = percentile(ours, 90) / percentile(floor, 90);
  state.counters["floor_MiB"] = floorMiB;
  state.counters["ours_MiB"] = oursMiB;
}

}  // namespace

BENCHMARK(start_to_first_frame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace merrowin

/*
 * Drives a real Program by sending pointer events to its stage and moving the stage's clock by
 * hand. A click by path goes through find, aim and pointOn, so it lands only where the part is
 * visible and uncovered; clickAt, press, moveTo and release take a bare point and check nothing.
 * Time passes only in wait and waitFrames, and in the methods that call them.
 */
#include "support/player.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/sdl/snapshot.h"
#include "shell/main_screen.h"
#include "shell/program.h"
#include "stage/library.h"
#include "support/base/folders.h"

namespace merrowin {
namespace {

constexpr double kFaintest = 0.05;

bool reaches(Point at, const Clip& part) { return part.hit(at) && stage().uncoveredAt(part, at); }

}  // namespace

const Library& bakedLibrary() {
  static const Library library(dataFolder());
  return library;
}

// The generator is seeded here and not in restart, so a restarted program continues the random
// sequence. The phone flag is set before restart builds the Program.
Player::Player(Options options) : store_(options.store ? *options.store : platform.store) {
  platform.system.generator.seed(options.seed);
  platform.system.phone = options.phone;
  restart();
}

// Defined here because the unique_ptr needs the complete Program, which the header only declares.
Player::~Player() = default;

// The old program goes first, so that two never share the platform. Changed records are then
// flushed before the fake store forgets whatever is not on its disk.
void Player::restart() {
  program_.reset();
  store_.flushChanged();
  platform.store.restart();
  platform.audio.playing.clear();
  platform.system.exited = false;
  program_ =
      std::make_unique<Program>(Platform{platform.renderer, platform.audio, store_, platform.system}, bakedLibrary());
}

Clip Player::find(std::string_view path) const {
  return path.starts_with('/') ? stage().document().find(path.substr(1)) : Main::MC.find(path);
}

// Tries 1, 9, 81, 729 and then 6561 points, and stops at the first grid with a hit. Odd cell
// counts keep the exact centre in each grid.
std::optional<Point> Player::pointOn(const Clip& part) const {
  if (!shown(part)) return std::nullopt;
  const Rect box = part.stageBounds().intersection(kStageArea);
  if (box.empty()) return std::nullopt;
  // People aim for the middle, so finer and finer grids are each searched for their most central point.
  for (const int cells : {1, 3, 9, 27, 81}) {
    std::optional<Point> best;
    double bestDistance = 0;
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        const Point at{box.x + box.width * (column + 0.5) / cells, box.y + box.height * (row + 0.5) / cells};
        const double distance = std::hypot(at.x - box.centre().x, at.y - box.centre().y);
        // The distance is compared first, which spares the costlier hit test for points that could
        // not win.
        if ((!best || distance < bestDistance) && reaches(at, part)) {
          best = at;
          bestDistance = distance;
        }
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

// Alphas multiply up the parents: 0.2 inside 0.2 makes 0.04, below kFaintest, so the part counts
// as unseen. Negative alphas become 0, or two of them would multiply to a visible value.
bool Player::shown(const Clip& part) {
  double alpha = 1;
  for (Clip clip = part; clip; clip = clip.parent()) {
    if (!clip.visible()) return false;
    alpha *= std::max(clip.alpha(), 0.0);
  }
  return part.onStage() && alpha >= kFaintest;
}

std::string Player::read(std::string_view path) const { return sees(path) ? TextField(find(path)).text() : ""; }

Point Player::aim(std::string_view path) const {
  const Clip part = find(path);
  if (!part) throw std::runtime_error("there is no " + std::string(path) + " to click");
  return aim(part);
}

Point Player::aim(const Clip& part) const {
  if (const auto at = pointOn(part)) return *at;
  if (!shown(part)) throw std::runtime_error("cannot click " + part.path() + ": it is not shown");
  throw std::runtime_error("cannot click " + part.path() + ": its middle belongs to " +
                           stage().targetAt(part.stageBounds().centre()).path());
}

void Player::clickAt(Point at) {
  moveTo(at);
  press(at);
  release(at);
  waitFrames(1);
}

void Player::doubleClick(std::string_view path) {
  // Aimed once, so the second click hits the same point even if the first one moved or covered the
  // part.
  const Point at = aim(path);
  clickAt(at);
  clickAt(at);
}

void Player::drag(Point from, Point to) {
  constexpr int kSteps = 8;
  moveTo(from);
  press(from);
  moveTo(from);
  // From x = 0 to x = 80 the pointer visits 10, 20 and so on up to 80, with a frame after each
  // step.
  for (int step = 1; step <= kSteps; ++step) {
    moveTo({std::lerp(from.x, to.x, 1.0 * step / kSteps), std::lerp(from.y, to.y, 1.0 * step / kSteps)});
    waitFrames(1);
  }
  release(to);
  waitFrames(1);
}

void Player::press(Point at) { stage().press(at); }

void Player::moveTo(Point at) { stage().move(at); }

void Player::release(Point at) { stage().release(at); }

void Player::wait(int ms) { stage().advanceTo(stage().now() + ms); }

void Player::waitFrames(int count) {
  for (int i = 0; i < count; ++i) stage().advanceFrame();
}

// The condition is tested before any frame runs, so one that already holds costs no time. The
// limit is in virtual milliseconds, not real ones.
void Player::waitUntil(const std::function<bool()>& condition, int atMostMs) {
  const double deadline = stage().now() + atMostMs;
  while (!condition()) {
    if (stage().now() > deadline) throw std::runtime_error("waited " + std::to_string(atMostMs) + " ms in vain");
    waitFrames(1);
  }
}

void Player::snapshot(const std::string& name) const {
  if (const char* folder = std::getenv("MERROWIN_SNAPSHOTS")) {
    sdl::saveSnapshot(stage().displayList(), kStageArea, 1.5, dataFolder(), std::string(folder) + "/" + name + ".png");
  }
}

}  // namespace merrowin

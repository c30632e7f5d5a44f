#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "stage/stage.h"
#include "support/base/fake_platform.h"

namespace merrowin {

class Program;

/// The baked art of this build, read once for all tests.
const Library& bakedLibrary();

/// Someone who plays the real game, without a window, on a virtual clock. What a person could not do throws, and so
/// ends the test.
///
/// A path names a part of the current screen (`"mc.r.d211"`), or with a leading slash of the document (`"/mc.ok"`).
class Player {
 public:
  struct Options {
    unsigned seed = 1;
    bool phone = false;
  };

  /// Starts the program, which shows the title.
  explicit Player(Options options);
  Player() : Player(Options{}) {}
  ~Player();

  /// Ends the program and starts it again on the same disk.
  void restart();

  Clip find(std::string_view path) const;
  /// A point at which a person sees the part and a click reaches it, if there is one.
  std::optional<Point> pointOn(const Clip& part) const;
  /// Whether the part is drawn: it is there, and it and all that holds it are visible and not transparent.
  static bool shown(const Clip& part);
  bool sees(std::string_view path) const { return shown(find(path)); }
  /// What a text field shows; the empty text when it cannot be seen.
  std::string read(std::string_view path) const;
  std::string message() const { return read("tt"); }

  /// Moves there, presses, releases, and lets one frame pass.
  void click(std::string_view path) { clickAt(aim(path)); }
  void click(const Clip& part) { clickAt(aim(part)); }
  void clickAt(Point at);
  void doubleClick(std::string_view path);
  void hover(std::string_view path) { moveTo(aim(path)); }
  /// Presses at one point, moves to the other over a few frames, and releases.
  void drag(Point from, Point to);
  void drag(std::string_view from, std::string_view to) { drag(aim(from), aim(to)); }
  void press(Point at);
  void moveTo(Point at);
  void release(Point at);
  /// `pointOn`, for a part that must be clickable.
  Point aim(std::string_view path) const;
  Point aim(const Clip& part) const;

  void wait(int ms);
  void waitFrames(int count);
  void waitUntil(const std::function<bool()>& condition, int atMostMs = 60'000);

  /// With MERROWIN_SNAPSHOTS set to a folder, draws the screen into `<folder>/<name>.png`.
  void snapshot(const std::string& name) const;

  FakePlatform platform;

 private:
  std::unique_ptr<Program> program_;
};

}  // namespace merrowin

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    /// In place of the records in memory.
    Store* store = nullptr;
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

  // Longer stretches of play, still by clicks alone.

  /// From the title, through the notice and the monologue.
  void reachMenu();
  /// From the title or the menu, until the curtain has risen on the opening scene.
  void startGame();
  /// Clicks through the running scene, if any, until it ends, offers a choice or ends the game.
  void playScene();
  /// Plays whatever scene the place starts with, and waits until the player is free to explore.
  void settle();
  /// Opens the options panel and clicks one of its entries, `t_save` say.
  void openOption(std::string_view entry);
  /// Picks the line of a choice that says this, and plays on.
  void choose(std::string_view line);
  /// Clicks the item in the bag, turning to its page first.
  void select(int item);
  /// Double-clicks it into the inspection view.
  void inspect(int item);

  /// Where a test wants to begin.
  struct Start {
    /// 0 is the prologue. On route 3 the lead and the boy are the party, on the others its protagonist.
    int route = 0;
    int room = 1;
    int cam = 1;
    /// Given to the viewpoint character.
    std::vector<int> items{};
    /// By default the one that the route is played in.
    std::string_view world{};
  };
  /// Not by clicks: sets up a new game without its opening, and stands there in free exploration with the beginner
  /// tips off. The scenes of that place still start as they would.
  void explore(const Start& start);
  /// Not by clicks either: moves the game that is running to another view.
  void standIn(int room, int cam);

  /// Saves the game as it stands, restarts the program, loads the save from the menu and waits for the curtain to rise.
  /// A save that the load refuses throws.
  void saveRestartAndLoad();
  /// Picks a slot on the save/load screen and answers yes.
  void confirmSlot(int slot);

  /// With MERROWIN_SNAPSHOTS set to a folder, draws the screen into `<folder>/<name>.png`.
  void snapshot(const std::string& name) const;

  FakePlatform platform;

 private:
  Point aimAtItem(int item);

  Store& store_;
  std::unique_ptr<Program> program_;
};

}  // namespace merrowin

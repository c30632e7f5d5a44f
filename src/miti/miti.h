#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shape.h"
#include "core/value.h"
#include "stage/clip.h"

namespace merrowin {

class Item;

/// The base of every puzzle.
///
/// The play screen does not know which puzzles stand in the view: it offers every release and every redraw to all of
/// them. A puzzle finds its own parts in the room clip by its number, and since a missing part is safe to use and
/// never hit, one that is elsewhere does nothing.
class Miti {
 public:
  static constexpr int kCount = 116;

  explicit Miti(int index) : index(index) {}
  Miti(const Miti&) = delete;
  Miti& operator=(const Miti&) = delete;
  virtual ~Miti() = default;

  const int index;

  // The four values that a saved game keeps. `showMiti` must be able to rebuild the picture from them alone.

  /// The state.
  int zt = 0;
  /// The answer or result.
  Value re;
  /// The working state.
  Value re_arr = Value::emptyList();
  bool canShow = true;

  /// All that `zt`, `re` and `re_arr` can ever hold. A load refuses anything else, so whatever fits must be safe.
  virtual SavedShape savedShape() const = 0;

  /// Draws the puzzle into the current view, and applies what follows from its state.
  virtual void showMiti() = 0;
  /// Takes one release.
  virtual void solve(Point at) = 0;
  /// Presses and moves come only while the area is in the view, but whatever else is going on.
  virtual void mouseDown(Point /*at*/) {}
  virtual void mouseMove(Point /*at*/) {}
  /// Whether the puzzle may be solved now.
  virtual bool ff_re() { return true; }
  /// Applies the outcome of solving it.
  virtual void f_ok() {}
  /// Runs when the puzzle's cut-away has hidden the view, before it shows the place of the change.
  virtual void duringCutAway() {}

  /// Applies `canShow` to the spot, or without one to the area, and to the label.
  virtual void f_canShow();
  /// Notes in `now_miti` whether the release landed on this puzzle.
  void getMiti(const MouseEvent& event) const;

  /// `m<index>`: the object in the room, or its close-up.
  Clip area() const;
  /// `s_m<index>`: where a click opens the close-up.
  Clip spot() const;
  /// `t_m<index>`: a clue or sign that belongs to the puzzle.
  Clip label() const;
  /// The area and the spot, as far as the view has them, for a puzzle that is drawn alike on both.
  std::vector<Clip> faces() const;

  /// The puzzle that the current release landed on, or -1.
  static inline int now_miti = -1;

  /// Redraws the items of the view, for a puzzle whose close-up holds item places.
  static void showItem();
  static void reset() { now_miti = -1; }

 protected:
  // What most locks say.
  static constexpr std::string_view kWrongCode = "密码错误。";
  static constexpr std::string_view kUnlocked = "门锁解除。";
  static constexpr std::string_view kAlreadyUnlocked = "门锁已解除。";

  /// How one puzzle's close-up differs from the common one.
  struct CloseUp {
    /// What a release must miss to close it.
    enum class Edge { Area, Face };
    /// When set, a click on the spot shows this message instead of opening it.
    std::optional<std::string_view> refusal{};
    /// `Face` is the area's child `mc`.
    Edge edge = Edge::Area;
    /// Whether a miss beside the room view, on the bag for instance, closes it too.
    bool closesFromAnywhere = false;
  };
  enum class Click { Elsewhere, Opened, Refused, Closed, Inside };

  /// The close-up procedure: opens it from the spot, closes it on a miss, and says what the release did.
  ///
  ///     if (closeUp(at) != Click::Inside) return;
  Click closeUp(Point at, const CloseUp& rules);
  Click closeUp(Point at) { return closeUp(at, CloseUp{}); }
  /// The rules of a lock that, once it has left state 0, only says that it is open.
  CloseUp whileLocked(std::string_view onceOpen = kAlreadyUnlocked) const;
  void openCloseUp() const;
  /// Hides the area and returns to free exploration. The message line stays as it is.
  void closeCloseUp() const;
  /// Free exploration with empty hands: the state in which things in the room answer a plain click.
  static bool exploring();

  /// Shows markup in the message line, and plays the effect if one is named.
  static void say(std::string_view message, std::string_view sound = {});
  static void play(std::string_view sound);
  /// Opens both sides of the passage that this door belongs to, and redraws the view.
  static void openPassage(int door);
  /// The item in the player's hand, or null.
  static Item* heldItem();
  /// Puts the item in the player's hand into a place that holds `old`: the one is used up and the other given back.
  /// Either may be `items::kNone`, for empty hands or an empty place. When the old one would find no room even with
  /// the held one gone, the player is told and nothing changes. Answers whether the place may now hold what was held.
  static bool trade(int old);
  static bool holding(int item);
};

/// The lowest number among the `count` parts `<prefix><first>`, `<prefix><first + 1>`... whose shape holds the point.
std::optional<int> firstHit(const Clip& holder, std::string_view prefix, int count, Point at, int first = 0);

}  // namespace merrowin

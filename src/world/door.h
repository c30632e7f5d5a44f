#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "world/door_record.h"
#include "world/room.h"

namespace merrowin {

/// The passages of a game and their locks. An odd door and the next one are the two sides of one passage.
class Door {
 public:
  /// Door numbers run from 1 to this.
  static constexpr int kLast = 324;

  /// A door as its room sees it.
  struct Exit {
    int door = 0;
    /// The camera that shows it.
    int cam = 0;
  };

  /// A group of doors that bear one symbol, and must be activated before they are used.
  struct Letter {
    enum State { Unmarked = -1, Inactive = 0, Active = 1 };
    int state = Inactive;
    std::string symbol{};
    std::vector<int> doors{};
  };

  Door();

  static constexpr int partner(int n) { return n % 2 == 1 ? n + 1 : n - 1; }
  /// `d<n>` of the room clip.
  static Clip clip(int n);
  /// What a click on a door in this state says.
  static std::string_view info(DoorState state);

  /// The door of the current click or of a script's move, or -1.
  static inline int door = -1;
  static void reset() { door = -1; }

  /// The table, by door number.
  std::vector<DoorRecord> d;
  /// By door number: 1 once its passage was crossed.
  std::vector<int> zt;
  /// By door number: once unlocked, the door is held for the story instead of open.
  std::vector<bool> plotControl;
  /// By room number: the doors that stand in it.
  std::array<std::vector<Exit>, Room::total + 1> r;

  // None of these four redraws. A number without a door reads as `Absent` and cannot be set.

  DoorState state(int n) const;
  /// This side alone.
  void set(int n, DoorState state);
  /// Both sides of the passage that the door belongs to.
  void setPassage(int n, DoorState state);
  void openPassage(int n) { setPassage(n, DoorState::Open); }
  bool isOpen(int n) const { return state(n) == DoorState::Open; }

  /// Rebuilds `r`.
  void f_room();
  /// Takes a click on `door`, which is not open, and answers whether that unlocked it.
  bool f_door();
  /// Notes that the passage was crossed, which opens it for good.
  void markCrossed(int n);
  /// Card locks snap shut behind every crossing.
  void relockIdentityDoors();
  void addPlotControl(int n) { plotControl.at(n) = true; }
  void subPlotControl(int n) { plotControl.at(n) = false; }

  // The table in a saved game.

  Value savedTable() const;
  /// Any states and keys, on the passages that the game has.
  static Shape tableShape();
  /// The table must fit `tableShape`.
  void restoreTable(const Value& table);

  // Symbol doors. This chapter has none.

  /// By symbol number; entry 0 is unused.
  std::vector<Letter> letter{1};
  /// The symbol that stopped the player last, and whether its scene is still owed.
  int nowLetter = -1;
  bool letterPlot = false;

  /// Activates the symbol of `door`, or else stops the player at it while it is inactive.
  void f_letter(bool activate = false);
  /// Shows each symbol's mark `l<number>` in the view.
  void showLetter() const;
  /// Whether the door bears an inactive symbol.
  bool redLetter(int n) const;

 private:
  bool tryKey();
  bool tryIdentity();
  bool tryHandle();
  /// Unlocks `door` with the item in hand.
  void unlockWithItem();
  void f_unlock(int n);
  /// 0 when the door bears none.
  int letterOf(int n) const;
};

}  // namespace merrowin

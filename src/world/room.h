#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "stage/clip.h"
#include "world/view.h"

namespace merrowin {

struct CameraLinks;

/// Where the player looks, and the one redraw of the view.
class Room {
 public:
  /// Room numbers run from 1 to this; 120 of them are in use.
  static constexpr int total = 210;
  /// The item slot clips of a room are `mc1` to `mc<kItemSlots>`.
  static constexpr int kItemSlots = 50;

  /// 0 until a game has been set up.
  static inline int floor = 0;
  /// The frame of the scene clip.
  static inline int room = 0;
  /// The frame of the room clip.
  static inline int cam = 0;
  /// The camera before the last turn or crossing.
  static inline int s_cam = 0;
  /// The titles by room number.
  static inline std::array<std::string_view, total + 1> tt{};

  /// Builds `tt`.
  static void f_tt();
  static void reset();

  /// True while the redraw draws the big map's preview. A preview only draws: the puzzles' saved values are given back
  /// after it, and whatever a puzzle keeps elsewhere, plays, starts or counts on being seen waits until the player
  /// stands there.
  static bool previewing() { return previewing_; }

  static View view() { return {floor, room, cam}; }
  /// Draws nothing: `turn` does.
  static void setView(View view);
  static bool at(int inRoom, int atCam) { return room == inRoom && cam == atCam; }

  /// Shows the current room. `Main::MC` must be the play screen.
  Room();
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;
  ~Room();

  struct Redraw {
    /// Plays the sound of turning.
    bool sound = false;
    /// A clip with a scene clip `mc`, into which `pRoom` at `pCam` is drawn in place of the real view.
    Clip preview{};
    int pRoom = -1;
    int pCam = -1;
    /// Marks the room visited and redraws the minimap. Without it, entering the room costs nothing either.
    bool markMap = true;
    /// Lets the puzzles draw themselves.
    bool showMiti = true;
    /// Charges the party for entering another room.
    bool costTeam = true;
    /// The view is where a door just led. The stairs of one room lead back into it, which enters it anew.
    bool crossed = false;
  };

  /// Redraws the view. Whoever changes what a view shows calls it: `turn()`, `turn({.markMap = false})`.
  void turn(const Redraw& how);
  void turn() { turn(Redraw{}); }
  /// Shows the arrows of the current camera, and the title.
  void camShow();
  /// Tints the two world overlays for the world in force.
  static void showWorld(const Clip& xg, const Clip& xg2);
  /// The stamina that entering a room takes from this character.
  static double entryCost(int character);

  /// Takes a release on a camera arrow or a hotspot.
  void camTurn(const MouseEvent& event);
  /// Takes a release on a door.
  void roomTurn(const MouseEvent& event);
  /// Opens the passage for good and zooms through it. Without a number it is `Door::door`.
  void crossTheDoor(int door = -1);

  /// Asks for the ambience of the room.
  static void bgh();
  /// Asks for the ambience, then for the music of the world and the room.
  static void bgm();

  /// Keeps the lift's door on this floor open and shuts the others.
  static void f_lift(int liftFloor);

  /// The arrows and hotspots of a camera, read from the room's art when they are first asked for.
  const CameraLinks& links(int inRoom, int atCam);

 private:
  class PreviewScope;
  static inline bool previewing_ = false;

  void draw(const Redraw& how);
  bool takeArrow(const MouseEvent& event);
  void takeHotspot(const MouseEvent& event);

  std::map<int, std::vector<CameraLinks>> links_;
};

}  // namespace merrowin

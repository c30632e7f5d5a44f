#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/actor.h"
#include "stage/clip.h"

namespace merrowin {

class Door;
class Item;
class Map;
class Miti;
class Plot;
class Room;

/// One game in progress: it builds the world and the registries, routes the play screen's input to them in a fixed
/// order, and ends the game. There is one at a time, and everything reaches it through the class.
class Main final : public Actor {
 public:
  /// What the play screen does with input.
  enum State {
    /// A scene, crossing, curtain or panel has the input.
    Locked,
    /// `Exploring` from the next frame, so that the release which closed something acts on nothing else.
    Resuming,
    Exploring,
    Inspecting,
    Travelling,
    /// `CloseUp` from the next frame.
    ResumingCloseUp,
    CloseUp,
    PhotoEnlarged,
    BigMap,
  };

  /// Where the room view lies on the stage.
  static constexpr Rect kViewArea{0, 50, 600, 400};
  static constexpr int kChoiceLines = 4;

  /// Sets up a game on the play screen, which must be showing. `Game::play` does both.
  Main();

  static inline State zt = Locked;
  /// True while the play screen takes input. Once it is false and no curtain runs, the game is over.
  static inline bool begin = false;
  /// True while a curtain runs.
  static inline bool waiting = false;
  /// The current screen: the play screen during a game, and the clip being drawn during a map preview.
  static inline Clip MC;
  /// The name of the world in force.
  static inline std::string world;
  /// The text with which the story ended the game; empty when the player quit.
  static inline std::string ending;
  static inline int loadTime = 0;
  /// Keeps the message line through the next release in free exploration.
  static inline bool t_t = false;
  /// Expert mode. It outlives a game.
  static inline bool kj = false;
  static inline bool mouse_down = false;

  // The registries, in which a member's position is its number, and the world. Empty outside a game.

  static std::vector<std::unique_ptr<Item>> _item;
  static std::vector<std::unique_ptr<Miti>> _miti;
  static std::vector<std::unique_ptr<Plot>> _plot;
  static std::unique_ptr<Room> _room;
  static std::unique_ptr<Door> _door;
  static std::unique_ptr<Map> _map;

  /// A member by its number, as its own class where the caller names it: `Main::item<_108_Card>(108)`.
  template <class T = Item>
  static T& item(int index) {
    return as<T>(*_item.at(static_cast<std::size_t>(index)));
  }
  template <class T = Miti>
  static T& miti(int index) {
    return as<T>(*_miti.at(static_cast<std::size_t>(index)));
  }
  template <class T = Plot>
  static T& plot(int index) {
    return as<T>(*_plot.at(static_cast<std::size_t>(index)));
  }
  static Room& room() { return *_room; }
  static Door& door() { return *_door; }
  static Map& map() { return *_map; }

  /// Runs `work` with the registries and the world: those of the game, or outside one a set made for the occasion,
  /// which has no screen and is only to be asked about itself.
  static void withRegistries(const std::function<void()>& work);

  /// For actors that end with the game.
  static Cast& cast();

  /// `MC.mc`, whose frame is the room.
  static Clip scene() { return MC.find("mc"); }
  /// `MC.mc.r`, whose frame is the camera. It holds the doors, hotspots, item places and puzzles.
  static Clip view() { return MC.find("mc.r"); }
  static TextField messageLine() { return MC.findField("tt"); }
  static TextField dialogueLine() { return MC.findField("td"); }
  /// From 1.
  static TextField choiceLine(int number) { return TextField(MC.find("s", number)); }
  /// Shows markup in the message line.
  static void say(std::string_view html) { messageLine().setHtml(html); }
  /// Empties the choice lines and takes their highlight away.
  static void clearChoices();

  /// The player is free to act in the room or in a close-up.
  static bool inRoom() { return zt == Exploring || zt == CloseUp; }
  /// The state that leads back to `Exploring` or `CloseUp`, whichever something interrupted.
  static State resuming(State interrupted) { return interrupted == CloseUp ? ResumingCloseUp : Resuming; }

  /// For a panel that opens: locks the input and stops the clock.
  static void pause();
  /// For a panel that closes: the clock runs, and the player is free from the next frame.
  static void resume();

  static void reset();

 private:
  template <class T, class Base>
  static T& as(Base& member) {
    if constexpr (std::is_same_v<T, Base>) {
      return member;
    } else {
      return dynamic_cast<T&>(member);
    }
  }

  void init();
  void listen();
  void EnterFrame();
  void gameOver();
  static void dropGame();
  static void MouseUp(const MouseEvent& event);
  static void mouseD(const MouseEvent& event);
  static void mouseM(const MouseEvent& event);
};

}  // namespace merrowin

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "stage/actor.h"
#include "stage/clip.h"

namespace merrowin {

class Library;

enum class Key { Backspace, Delete, Left, Right, Home, End, Paste, Enter };
enum class SystemEvent { Activated, Deactivated, BackKey, MenuKey };

/// The tree of clips, the clock that moves it and the way in for input. One stage runs at a time.
class Stage {
 public:
  static constexpr int kFramesPerSecond = 30;

  using BehaviourMaker = std::function<std::unique_ptr<Behaviour>(Clip)>;

  Stage(Platform platform, const Library& library);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage();

  // For the game.

  /// Makes an instance of the symbol the document, the clip that holds all others.
  Clip open(std::string_view symbol);
  Clip document() const;
  const Library& library() const;
  /// For actors that may outlive a game.
  Cast& cast();
  Point pointer() const;
  /// A JPEG of an area of the stage that shows `part` alone, on a white ground.
  Bytes capture(const Clip& part, const Rect& area, int quality) const;
  /// Gives the keyboard to an input field, or with a missing one to nothing.
  void focus(const TextField& field);
  Listener onSystemEvent(std::function<void(SystemEvent)> handler);

  /// Gives clips with this `data-class` their code. The name "*" stands for every class not defined otherwise.
  void define(std::string className, BehaviourMaker maker);
  template <class T>
  void define(std::string className) {
    define(std::move(className), [](Clip clip) { return std::make_unique<T>(std::move(clip)); });
  }

  // For whoever runs the stage.

  /// Milliseconds since the stage was made.
  double now() const;
  /// When the next frame or timer tick is due.
  double nextDue() const;
  /// Runs the frames and ticks that are due up to that time, in order.
  void advanceTo(double ms);
  /// Runs the ticks before the next frame, and that frame.
  void advanceFrame();

  void press(Point at);
  void move(Point at);
  void release(Point at);
  void pressKey(Key key);
  void typeText(std::string_view text);
  /// Shows what the input method has not yet committed; `caret` counts characters within it.
  void compose(std::string_view text, int caret);
  void send(SystemEvent event);

  /// The part that an event at this point would have as its target.
  Clip targetAt(Point at) const;
  /// Whether nothing that takes the mouse lies over the part at this point.
  bool uncoveredAt(const Clip& part, Point at) const;
  DisplayList displayList() const;
  /// The listeners and running timers that are alive.
  int subscriptionCount() const;

  struct Internals;
  Internals& internals() const { return *internals_; }

 private:
  std::unique_ptr<Internals> internals_;
};

/// The stage that is running.
Stage& stage();

}  // namespace merrowin

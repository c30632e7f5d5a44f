#pragma once

#include <map>

#include "stage/node.h"
#include "stage/stage.h"
#include "stage/text_entry.h"

namespace merrowin {

struct Timer::State {
  std::function<void()> tick;
  int intervalMs = 1;
  bool repeats = true;
  /// Set while it runs.
  std::optional<double> due{};
};

/// What the stage shares with the handles, and the game does not see.
struct Stage::Internals {
  struct Drag {
    Clip part;
    /// From the pointer to the part's origin, in the parent's coordinates.
    Point offset;
    std::optional<Rect> limits;
  };

  std::unique_ptr<Behaviour> makeBehaviour(const std::string& className, Clip clip) const;
  void followPointer() const;

  Platform platform;
  const Library& library;
  Node::Pointer document{};
  std::map<std::string, BehaviourMaker> behaviours{};
  Cast cast{};
  std::vector<std::unique_ptr<Actor>> retired{};
  int openTurns = 0;

  double now = 0;
  long framesRun = 0;
  Signal<> frame{};
  /// The running timers, in the order in which they were started.
  std::vector<std::weak_ptr<Timer::State>> timers{};

  Point pointer{};
  bool overInput = false;
  std::optional<Drag> drag{};
  TextEntry entry{};
  Signal<SystemEvent> systemEvent{};
};

/// Spans a call into the game's code. Dismissed actors are destroyed when the outermost one ends.
class Turn {
 public:
  Turn();
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn();
};

/// Keeps a dismissed actor until no code of its own can be running.
void retire(std::unique_ptr<Actor> actor);

DisplayList paint(const Node& node);

}  // namespace merrowin

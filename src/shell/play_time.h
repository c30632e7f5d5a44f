#pragma once

#include "stage/clip.h"

namespace merrowin {

/// The play clock: it counts the whole seconds of the game in progress.
class Time {
 public:
  struct Reading {
    int h = 0;
    int m = 0;
    int s = 0;

    bool operator==(const Reading&) const = default;
  };

  /// Makes the clock count, until `endTime`, and show every second on `display`. The object itself holds nothing.
  explicit Time(Clip display);

  /// The first tick comes a full second later. A running clock is left as it is.
  static void startTime();
  static void stopTime();
  /// After this, starting the clock counts nothing until the next game hands it a display.
  static void endTime();
  static bool running() { return timer_.running(); }

  /// Writes the time into the clip's text fields `h`, `m` and `s`, with at least two digits each.
  static Reading showTime(const Clip& clip);
  static Reading getTime();

  static void reset();

  static inline int s = 0;

 private:
  static void tick();

  static inline Timer timer_;
  static inline Clip display_;
  static inline bool counting_ = false;
};

}  // namespace merrowin

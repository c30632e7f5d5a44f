#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The options panel of a game in progress. The play clock stands still while it is open.
class Option final : public Actor {
 public:
  Option();

  static void open();

 private:
  void onRelease(Point at);
  void toggle(Point at) const;
  void toggleExpertMode() const;
  void showTicks() const;

  Clip clip_;
};

}  // namespace merrowin

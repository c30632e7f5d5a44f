#pragma once

#include <string>

#include "stage/actor.h"

namespace merrowin {

/// The name entry that starts a new game.
class ID final : public Actor {
 public:
  ID();

 private:
  void onRelease(Point at);
  void onFocus(bool gained) const;
  void confirm() const;

  Clip clip_;
  TextField input_;
  /// What the input opened with.
  std::string str;
};

}  // namespace merrowin

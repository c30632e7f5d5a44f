#pragma once

#include "stage/actor.h"

namespace merrowin {

/// The information panel, over the menu or over a game, whose clock it stops.
class Ckgl final : public Actor {
 public:
  Ckgl();

 private:
  void close();
  void copyContact() const;

  Clip clip_;
};

}  // namespace merrowin

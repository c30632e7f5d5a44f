#pragma once

#include "juqing/entry.h"
#include "stage/actor.h"

namespace merrowin {

/// A jolt of the view. In free exploration it costs the viewpoint character a little stamina.
class Rock final : public Actor {
 public:
  static void start(int period = 35);

  explicit Rock(int period);

 private:
  bool dropped_ = false;
};

/// Bounces a clip up and down, and holds the scene until it has settled.
class Shake final : public Actor {
 public:
  Shake(Clip clip, entry::Bounce bounce);

 private:
  void tick();

  Clip clip_;
  entry::Bounce bounce_;
  double rest_;
};

/// The code of the red tunnel's clip: `stage().define<RedTunnel>("RedTunnel")`.
class RedTunnel final : public Behaviour {
 public:
  using Behaviour::Behaviour;
  void enterFrame(int frame) override;
};

}  // namespace merrowin

#pragma once

#include <string>

#include "stage/actor.h"

namespace merrowin {

/// Three quotes, typed one after another. It holds the start-up animation, in which it stands, until it has ended.
class Monologue final : public Behaviour {
 public:
  explicit Monologue(Clip clip);

  void enterFrame(int frame) override;

 private:
  void onTick();
  void onFrame();
  void finish();

  Timer& timer_;
  std::string page_;
  int typed_ = 0;
  bool pageDone_ = false;
};

}  // namespace merrowin

#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The claw crane of the prologue. `re_arr` holds which dolls are still in it, and how six of them lie.
class _4_WaWa final : public Miti {
 public:
  _4_WaWa();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  bool inMachine(int doll) const { return re_arr[0][doll].truthy(); }
  Clip claw() const { return area()["jia"]; }
  Clip doll(int number) const { return area().part("m", number); }

  void drop();
  void meetDolls();
  void wobble();
  void lift();
  void eachFrame(void (_4_WaWa::*step)());

  Listener motion_;
  Listener wobbling_;
  Clip caught_;
  std::vector<Clip> touched_;
  int wobbleFrame_ = 0;
};

}  // namespace merrowin

#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The switch 回: four plates with their first face out connect the hospital's repeating floors. Each entry of `re_arr`
/// is 0 or [plate, face]; `re` pairs the connecting doors with the states that they get back when it is switched on.
class _61_Hui final : public Miti {
 public:
  enum State { Off, On };

  _61_Hui();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  void takeOut(int slot);
  void putIn(int slot, const Item& plate);
  void switchOn();
  void switchOff();
};

/// The boulder of the building site, which blocks one of two groups of doors.
class _97_Stone final : public Miti {
 public:
  enum State { AtStart, Moved };

  _97_Stone() : Miti(97) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(AtStart, Moved)}; }
  void showMiti() override;
  void solve(Point /*at*/) override {}
};

}  // namespace merrowin

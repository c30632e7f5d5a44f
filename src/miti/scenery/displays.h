#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The televisions of the two dining rooms. A knock on either changes both pictures, which `re_arr` holds.
class _15_JinShi final : public Miti {
 public:
  _15_JinShi();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
};

/// A sheet of sums on the door of a wall safe.
class _24_Math final : public Miti {
 public:
  _24_Math() : Miti(24) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override;
  void solve(Point at) override;
};

/// A television that is on while the digit grid stands at the stage `zt`. `re` counts its bars of signal.
class _86_TVsignal final : public Miti {
 public:
  _86_TVsignal() : Miti(86) { re = 0; }

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  bool on() const;
};

/// The painting that the candle hunt takes off its niche.
class _89_Picture final : public Miti {
 public:
  enum State { Hanging, Fallen };

  _89_Picture() : Miti(89) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(Hanging, Fallen)}; }
  void showMiti() override;
  void solve(Point at) override;
};

/// The statue of a girl, which can be looked at until the boulder moves.
class _98_Statue final : public Miti {
 public:
  _98_Statue() : Miti(98) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override;
  void solve(Point at) override { closeUp(at, {.edge = CloseUp::Edge::Face}); }
};

}  // namespace merrowin

#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Two figures of six strokes each, which open the fire door for any number of a hexagram until the view is next drawn.
/// `re_arr` is the twelve strokes.
class _96_NumberPazzle final : public Miti {
 public:
  _96_NumberPazzle();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  void showStrokes() const;
  void judge();
};

}  // namespace merrowin

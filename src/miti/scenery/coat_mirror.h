#pragma once

#include "miti/scenery/objects.h"

namespace merrowin {

/// A mirror that shows a figure in a trench coat. While the coat is off, the daughter's door is held shut.
class _53_Body final : public StagedObject {
 public:
  enum State { CoatOn, CoatOff };

  _53_Body() : StagedObject(53) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(CoatOn, CoatOff)}; }
  void showMiti() override;
  void solve(Point at) override;

 private:
  void takeCoat();
  void returnCoat();
  void examine(Point at);

  int lastFind_ = 0;
};

}  // namespace merrowin

#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The mirror in the sewer, which lacks a corner. Mended, it changes the sewer round it.
class _110_Mirror final : public Miti {
 public:
  static constexpr int kIndex = 110;
  enum State { Broken, Mended };

  _110_Mirror() : Miti(kIndex) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(Broken, Mended)}; }
  void showMiti() override;
  void solve(Point at) override;

 private:
  void fitShard();
};

}  // namespace merrowin

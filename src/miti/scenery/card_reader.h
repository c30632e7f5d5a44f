#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The restaurant's prize machine, which shows the balance of the bank card in it. `re` tells whether the card is in.
class _28_Money final : public Miti {
 public:
  enum Card { Out, In };

  _28_Money() : Miti(28) { re = In; }

  SavedShape savedShape() const override { return {.re = Shape::integer(Out, In)}; }
  void showMiti() override;
  void solve(Point at) override;

 private:
  void draw(const Clip& reader) const;
};

}  // namespace merrowin

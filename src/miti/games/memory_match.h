#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Nine cards, face down, of which three alike must be turned in a row. `re` is their faces.
class _90_XXL final : public Miti {
 public:
  enum State { Locked, Open };

  _90_XXL();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  void turn(int card);

  /// The faces turned in this attempt.
  std::vector<int> turned_;
};

}  // namespace merrowin

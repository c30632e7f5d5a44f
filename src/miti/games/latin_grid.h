#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A grid that must be filled in to equal the code sheet. `re_arr` is its 36 cells, the given last row as texts.
class _76_ShuDu final : public Miti {
 public:
  enum State { Locked, Open };

  _76_ShuDu();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;

 private:
  std::string da;
};

}  // namespace merrowin

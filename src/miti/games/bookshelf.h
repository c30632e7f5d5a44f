#pragma once

#include "miti/miti.h"

namespace merrowin {

/// Four shelves whose books and metal plates slide only to the left, and must come to stand as a photograph shows.
/// `re_arr` is the shelves; a place holds 0, a book or [item, frame]. `re` is the plates on them, as they came.
class _63_BookShelf final : public Miti {
 public:
  enum State { Unsolved, Solved };

  _63_BookShelf();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  /// Answers false when that place has nothing to do.
  bool act(int shelf, int place);
  void resetShelves();
};

}  // namespace merrowin

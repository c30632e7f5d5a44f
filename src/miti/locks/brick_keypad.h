#pragma once

#include <string>

#include "miti/miti.h"

namespace merrowin {

/// A door keypad that works only while a brick sits in the recess beside it. `re` says whether one does.
class _17_Brick final : public Miti {
 public:
  enum State { Locked, Solved };
  enum Recess { Empty, Filled };

  _17_Brick();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void mouseDown(Point at) override;

 private:
  /// The entries of `re_arr`: the brick's item, the five digits of the code, and the four others.
  enum Entry { Brick, Code, Clue };

  void useRecess();
  void press(int key);
  void releaseKeys() const;

  std::string da;
};

}  // namespace merrowin

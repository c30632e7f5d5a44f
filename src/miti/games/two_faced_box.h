#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A box with a disc of two fish, and two faces: one takes blocks, the other has wheels. A wrong answer turns it over.
/// `re` is the face shown; `re_arr` is the blocks, the wheels, and whether the scroll has shown its text.
class _102_YYY final : public Miti {
 public:
  enum State { Shut, OpenedByBlocks, OpenedByWheels };
  enum Face { Blocks, Wheels };

  _102_YYY();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  Face face() const { return static_cast<Face>(re.integer()); }
  void showBox(const Clip& box) const;
  void startTurning();
  void turnDisc();
  void touchSlot(int slot);
  void turnWheel(int wheel);

  Listener turning_;
};

}  // namespace merrowin

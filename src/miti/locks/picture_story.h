#pragma once

#include <array>
#include <utility>

#include "miti/miti.h"

namespace merrowin {

/// Five prints about the hotel that tell a story. `re` is the one seen last. While `click` is raised, every drawing of
/// a print notes it in `re_arr`, and five in the story's order open the way through the mirror.
class _36_LianHuanHua final : public Miti {
 public:
  static constexpr int kIndex = 36;
  enum State { Locked, Open };

  _36_LianHuanHua() : Miti(kIndex) { re = 0; }

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

  /// Whether the prints are being looked at in earnest. Nothing in this chapter raises it.
  bool click = false;

 private:
  /// The view that shows each print.
  static constexpr std::array<std::pair<int, int>, 5> kViews{{{24, 2}, {24, 3}, {24, 1}, {22, 5}, {25, 4}}};

  void note(int picture);
};

}  // namespace merrowin

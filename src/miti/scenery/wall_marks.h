#pragma once

#include <optional>

#include "miti/miti.h"

namespace merrowin {

/// Four faint marks of each route, which the marker pen brings out. Together they give the route's code.
/// `re_arr` tells which are traced, and `re` is [how many, 1].
class _72_Mark final : public Miti {
 public:
  static constexpr int kIndex = 72;
  static constexpr int kPlaces = 4;

  _72_Mark();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

  bool allTraced() const { return re == Value{kPlaces, 1}; }

 private:
  bool traced(int place) const { return re_arr[place] == 1; }
  void draw(std::optional<int> place) const;
};

}  // namespace merrowin

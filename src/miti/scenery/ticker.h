#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A share's day on an office screen. Each click plays it on to the next quote; `re` keeps the closing price.
class _7_Stock final : public Miti {
 public:
  enum State { Unseen, Opening, Closed };

  _7_Stock() : Miti(7) { re = ""; }

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  static constexpr double kBasePrice = 8;

  void watch();
  void quote(const Clip& screen, std::string_view caption, const std::string& shownPrice, double change) const;

  double price = kBasePrice;
  Listener watching_;
};

}  // namespace merrowin

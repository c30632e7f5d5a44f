#pragma once

#include "miti/miti.h"

namespace merrowin {

/// The gas-mask case. Each key bears a number; the bank card shows four of them, `re`, in cipher and some backwards.
class _31_Mask final : public Miti {
 public:
  static constexpr int kIndex = 31;
  enum State { Locked, Solved };

  /// One key's number read forwards and backwards, as worked examples.
  struct Hint {
    int number;
    std::string_view meaning;
  };
  static constexpr Hint kHints[] = {{2749, "=C"}, {9472, "=T"}};

  _31_Mask();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void mouseDown(Point at) override;
  bool ff_re() override;
  void f_ok() override;

  void noteClueSeen() { re_arr.at(ClueSeen) = true; }

 private:
  /// The entries of `re_arr`.
  enum Entry { Pressed, Code, ClueSeen, Cipher };

  std::string randomConvert(int number) const;
  void showCipher();
  void press(int key);
};

}  // namespace merrowin

#pragma once

#include <string>
#include <vector>

#include "miti/miti.h"

namespace merrowin {

/// Takes the code of the current route, and then shows the codes of all routes among decoys. `re_arr` is the digits
/// pressed, and `re` the code on the display.
class _74_Code final : public Miti {
 public:
  enum State { Locked, Solved };

  /// By route, from route 1.
  static constexpr std::string_view ans[] = {"13468", "02579", "12479", "03568", "23589", "04678"};

  _74_Code();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  void press(int digit);
  void drawNextCode();

  /// The real codes, in the order in which they come up.
  std::vector<std::string> da;
  /// The last real one that came up, and the decoys since.
  std::size_t ma = std::size(ans) - 1;
  int num = 0;
};

/// Takes the portraits' three signs after the route's letter; `re_arr` is the entry, letter included.
class _75_ABC final : public Miti {
 public:
  enum State { Locked, CompartmentShown, Emptied };

  _75_ABC() : Miti(75) {}

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;
  void f_ok() override;

 private:
  void press(int key);
};

}  // namespace merrowin

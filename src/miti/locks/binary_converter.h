#pragma once

#include <string>

#include "miti/miti.h"

namespace merrowin {

/// A calculator that turns binary into decimal. `zt` is its mode: locked until a password is entered, which never
/// happens in this chapter, where it starts converting. `re_arr` pairs each exercise on its case with whether it was
/// worked out.
class _51_BinaryConvertor final : public Miti {
 public:
  _51_BinaryConvertor();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

 private:
  static constexpr std::size_t maxLen = 10;

  void type(char digit);
  void convert();
  void unlock();
  void clear();

  std::string screenText;
  /// The next digit replaces what the screen shows.
  bool justDone = true;
};

}  // namespace merrowin

#pragma once

#include "miti/locks/display_keypad.h"

namespace merrowin {

/// The keypad on the coffin, whose sign key depends on the floor. It opens nothing. `re_arr[0]` is its code.
class _6_PassWord final : public DisplayKeypad {
 public:
  _6_PassWord();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override {}

 private:
  std::string answer() const override { return re_arr[0].text(); }
  std::string signCaption() const override;
  std::string signTyped() const override { return area().field("note").text(); }
};

/// The meeting room's keypad. Once it is open, its twin inside takes three further numbers.
class _32_BaiBan final : public DisplayKeypad {
 public:
  enum Hint { FirstHint = 2, SecondHint };

  _32_BaiBan();

  SavedShape savedShape() const override { return {.zt = Shape::integer(Locked, SecondHint)}; }
  bool ff_re() override;

 private:
  std::string answer() const override { return "745"; }
  std::string idleText() const override;
  std::string signCaption() const override { return "%"; }
  std::string signTyped() const override { return "."; }
  void judge() override;
};

/// Shows seven digits, `re_arr[0]`, and wants `re`: the first five plus the last two.
class _45_Password final : public DisplayKeypad {
 public:
  _45_Password();

  SavedShape savedShape() const override;
  void f_ok() override;

 private:
  std::string answer() const override { return re.text(); }
  std::string challenge() const override { return re_arr[0].text(); }
  std::string signCaption() const override { return "+"; }
};

/// Asks for the doll order by letter. `re_arr` is the order in which it asks.
class _58_Password final : public DisplayKeypad {
 public:
  _58_Password();

  SavedShape savedShape() const override;
  void showMiti() override;

 private:
  std::string answer() const override;
  std::string challenge() const override;
};

/// Shows the body tester's reading, `re`, and wants the headache and the stamina that it leaves over.
class _69_PasswordBoxForBodyTester final : public DisplayKeypad {
 public:
  static constexpr int kNoReading = -1;

  _69_PasswordBoxForBodyTester();

  SavedShape savedShape() const override;
  void showMiti() override;
  bool ff_re() override { return re != kNoReading; }

 private:
  std::string answer() const override;
  std::string challenge() const override;
};

/// Wants the digits that soaking brings out on the strip of wood.
class _70_PasswordBoxForWood final : public DisplayKeypad {
 public:
  _70_PasswordBoxForWood() : DisplayKeypad(70, {.door = 223, .length = 3}) {}

  bool ff_re() override;

 private:
  std::string answer() const override;
};

/// The hoist's keypad, which is dead until the boulder has moved.
class _103_PasswordBoxFor4X final : public DisplayKeypad {
 public:
  _103_PasswordBoxFor4X();

  SavedShape savedShape() const override { return {.zt = Shape::integer(Off, Solved)}; }
  void showMiti() override;
  void solve(Point at) override;

 private:
  std::string answer() const override { return "3816"; }
  std::string challenge() const override { return "NEWS"; }
};

}  // namespace merrowin

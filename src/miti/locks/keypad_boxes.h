#pragma once

#include <string>

#include "miti/miti.h"

namespace merrowin {

/// A box with nine keys on its lid. The right code releases the lid, and the next click lifts it.
class KeypadBox : public Miti {
 public:
  enum State { Locked, Solved };

  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;

 protected:
  KeypadBox(int index, std::size_t length, std::string_view captions = "123456789")
      : Miti(index), length_(length), b_arr(captions) {}

  virtual std::string code() const { return re.text(); }
  virtual void showContents() const { showItem(); }

 private:
  enum Lid { Shut = 1, Lifted };

  void press(int key);

  std::size_t length_;
  std::string_view b_arr;
  std::string da;
};

/// A box whose code, `re`, never changes.
class FixedCodeBox : public KeypadBox {
 public:
  SavedShape savedShape() const override { return {.zt = Shape::integer(Locked, Solved), .re = Shape::exactly(code_)}; }

 protected:
  FixedCodeBox(int index, Value code, std::string_view captions = "123456789");

 private:
  Value code_;
};

/// The steel case whose letters are on the pistol.
class _43_PasswordBox final : public FixedCodeBox {
 public:
  _43_PasswordBox() : FixedCodeBox(43, "TRM", "LMNOPQRST") {}

  bool ff_re() override;
};

/// Annie's safe, which takes her birthday.
class _44_PasswordBox final : public FixedCodeBox {
 public:
  _44_PasswordBox() : FixedCodeBox(44, 327) {}
};

/// Has a code for each hexagram of a chain. `re_arr[h]` is 1 once it was opened under hexagram h.
class _101_PasswordBox final : public KeypadBox {
 public:
  _101_PasswordBox();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;

 private:
  std::string code() const override;
  void showContents() const override;
};

/// Takes the last six throws of the three coins, which the divination keeps in `re_arr`.
class _105_PasswordBoxForBu final : public KeypadBox {
 public:
  _105_PasswordBoxForBu() : KeypadBox(105, kThrows) {}

  SavedShape savedShape() const override;
  void f_ok() override;

 private:
  static constexpr int kThrows = 6;

  std::string code() const override { return re_arr.join(); }
};

}  // namespace merrowin

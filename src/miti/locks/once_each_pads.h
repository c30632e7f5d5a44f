#pragma once

#include <string>

#include "miti/miti.h"

namespace merrowin {

/// A door pad whose nine keys stay down once pressed, until the attempt is over.
class OnceEachPad : public Miti {
 public:
  enum State { Locked, Solved };
  static constexpr std::size_t kKeys = 9;

  SavedShape savedShape() const override { return {.zt = Shape::integer(Locked, Solved)}; }
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;

 protected:
  struct Model {
    int door = 0;
    /// No order matches an empty one.
    std::string_view password{};
    std::string_view success = "密码正确，门锁解除。";
    std::string_view onceOpen = kAlreadyUnlocked;
    bool staysOpen = false;
  };

  OnceEachPad(int index, Model model) : Miti(index), model_(model) {}

  /// The number of keys at which an attempt is refused.
  virtual std::size_t limit() const { return model_.password.empty() ? kKeys : model_.password.size(); }
  /// Brings `zt` into step with the door. By default a pad only notices that it has opened.
  virtual void followDoor();
  int doorState() const;

 private:
  void press(int key);

  Model model_;
  /// The keys of this attempt, in order.
  std::string _arr;
};

/// A pad whose state is a copy of its door's, so that it locks again with the door.
class DoorCopyingPad : public OnceEachPad {
 public:
  SavedShape savedShape() const override;

 protected:
  using OnceEachPad::OnceEachPad;

  void followDoor() override { zt = doorState(); }
};

/// `re` is true once its telephone was seen by someone who had found the shoe.
class _23_BMW final : public OnceEachPad {
 public:
  _23_BMW();

  SavedShape savedShape() const override { return {.zt = Shape::integer(Locked, Solved), .re = Shape::boolean()}; }
  void showMiti() override;
  bool ff_re() override { return re.truthy(); }
};

/// The flat's front door.
class _54_Password final : public DoorCopyingPad {
 public:
  _54_Password();

  void solve(Point at) override;
  bool ff_re() override;

 private:
  std::size_t limit() const override;
};

/// The garage door.
class _55_Password final : public DoorCopyingPad {
 public:
  _55_Password() : DoorCopyingPad(55, {.door = 51, .password = "597381462"}) {}

  void showMiti() override;
};

/// The mansion's red door. No order opens it.
class _92_Password final : public OnceEachPad {
 public:
  _92_Password() : OnceEachPad(92, {.door = 31}) { re = Value::emptyList(); }

  SavedShape savedShape() const override { return {.zt = Shape::integer(Locked, Solved), .re = Shape::emptyList()}; }
  void showMiti() override;
};

}  // namespace merrowin

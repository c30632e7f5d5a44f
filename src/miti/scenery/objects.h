#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A thing in the room that the right item moves on to its next state. It shows state n as frame n + 1.
class StagedObject : public Miti {
 public:
  using Miti::Miti;
  void showMiti() override;
};

/// A pipe that lacks its hand wheel.
class _9_HandWheel final : public StagedObject {
 public:
  enum State { Bare, WheelOn, Turned };

  _9_HandWheel() : StagedObject(9) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(Bare, Turned)}; }
  void solve(Point at) override;
};

/// A parcel whose seal a key can cut.
class _25_Box final : public StagedObject {
 public:
  enum State { Sealed = 0, CutOpen = 1, Emptied = 3 };

  _25_Box() : StagedObject(25) {}

  SavedShape savedShape() const override { return {.zt = Shape::oneOf({Sealed, CutOpen, Emptied})}; }
  void solve(Point at) override;
};

/// The cabinet that stands before the hatch to the sewer.
class _68_CabinetDoor final : public StagedObject {
 public:
  enum State { Locked, Unlocked, Open };

  _68_CabinetDoor() : StagedObject(68) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(Locked, Open)}; }
  void showMiti() override;
  void solve(Point at) override;
};

/// An electric piano without its power lead.
class _10_Piano final : public Miti {
 public:
  enum State { Dead, Powered };

  _10_Piano() : Miti(10) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(Dead, Powered)}; }
  void showMiti() override;
  void solve(Point at) override;
};

/// The minibars of both hotel suites. `re_arr` holds [state, room] for each.
class _41_Cabinet final : public Miti {
 public:
  enum State { Locked, Stocked, Emptied, OneLeft };

  _41_Cabinet();

  SavedShape savedShape() const override;
  void showMiti() override {}
  void solve(Point at) override;
};

/// Every tap that fills the beaker; what runs from it depends on the room.
class _62_Water final : public Miti {
 public:
  _62_Water() : Miti(62) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override {}
  void solve(Point at) override;
};

}  // namespace merrowin

#pragma once

#include "miti/miti.h"

namespace merrowin {

/// A lock with a row of dials. A click turns one of them a step, and the whole setting is judged after every step.
class DialLock : public Miti {
 public:
  static constexpr int kLocked = 0;

 protected:
  struct Dials {
    /// How a dial `b<k>` shows its value.
    enum class Look { Knob, Digit, Frame, Angle };

    int count;
    Look look;
    int lowest = 0;
    int highest = 9;
    int step = 1;
    /// Whether a click anywhere in a dial's bounding box turns it.
    bool hitByBox = true;
  };

  DialLock(int index, Dials dials);

  /// The dials' values, which most locks keep in `re_arr` itself.
  virtual Value& setting() { return re_arr; }
  Shape settingShape() const;
  void showDials(const Clip& face);
  /// Answers whether there was a dial at the point.
  bool turnDialAt(Point at);
  bool opensAt(const Value& answer) { return setting() == answer && ff_re(); }

 private:
  Dials dials_;
};

}  // namespace merrowin

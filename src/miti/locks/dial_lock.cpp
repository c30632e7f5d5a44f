/*
 * Holds what locks with a row of dials share: their starting values, saved shape, drawing and
 * turning. A derived lock draws through showDials() in its showMiti() and calls turnDialAt() for
 * clicks, then tests the setting itself.
 */
#include "miti/locks/dial_lock.h"

namespace merrowin {

DialLock::DialLock(int index, Dials dials) : Miti(index), dials_(dials) {
  re_arr = Value::filled(dials.count, dials.lowest);
}

Shape DialLock::settingShape() const {
  // With a step of 45, 90 is accepted and 100 is not. The lowest value must itself be a multiple
  // of the step, or the starting setting would not fit.
  const auto onAStep = [step = dials_.step](const Value& value) { return value.integer() % step == 0; };
  return Shape::list(dials_.count, Shape::integer(dials_.lowest, dials_.highest).where(onAStep));
}

void DialLock::showDials(const Clip& face) {
  constexpr int kKnobTravel = 10;
  for (int number = 0; number < dials_.count; ++number) {
    const Clip dial = face.find("b", number);
    const int value = setting()[number].integer();
    switch (dials_.look) {
      case Dials::Look::Knob: dial["btn"].setY(value * kKnobTravel); break;
      case Dials::Look::Digit: dial.field("t").setText(std::to_string(value)); break;
      case Dials::Look::Frame: dial.gotoAndStop(value); break;
      case Dials::Look::Angle: dial.setRotation(value); break;
    }
  }
}

bool DialLock::turnDialAt(Point at) {
  for (int number = 0; number < dials_.count; ++number) {
    const Clip dial = area().find("b", number);
    if (!(dials_.hitByBox ? dial.hitBox(at) : dial.hit(at))) continue;
    const int next = setting()[number].integer() + dials_.step;
    // Dials turn one way and wrap: with a highest value of 315 and a step of 45, 315 leads to 360
    // and so back to the lowest.
    setting().at(number) = next > dials_.highest ? dials_.lowest : next;
    // Calls the derived lock's drawing, so the new value shows before the caller tests it.
    showMiti();
    return true;
  }
  return false;
}

}  // namespace merrowin

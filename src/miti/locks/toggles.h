#pragma once

#include <string_view>

#include "core/shape.h"
#include "stage/clip.h"

/// Lamps and switches that are off or on: a list of 0 and 1, shown by parts of two frames.
namespace merrowin::toggles {

inline Shape shape(int count) { return Shape::list(count, Shape::integer(0, 1)); }

/// From a pattern such as "0110".
inline Value of(std::string_view pattern) {
  Value states = Value::emptyList();
  for (const char state : pattern) states.push(state - '0');
  return states;
}

inline void flip(Value& states, int number) { states.at(number) = 1 - states[number].integer(); }

inline void show(const Clip& face, std::string_view prefix, const Value& states, int frameWhenOn = 2) {
  for (int number = 0; number < states.size(); ++number) {
    face.find(prefix, number).gotoAndStop(states[number] == 1 ? frameWhenOn : 1);
  }
}

}  // namespace merrowin::toggles

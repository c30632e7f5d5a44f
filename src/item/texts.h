#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/value.h"

namespace merrowin {

/// An item's texts by state, counted from 1. A state without a text has the empty one.
class Texts {
 public:
  Texts() = default;
  /// The texts of the states 1, 2, 3...
  Texts(std::initializer_list<std::string> texts) : texts_(texts) {}

  const std::string& operator[](int state) const;
  void set(int state, std::string text);

  /// As a record keeps them: a list by state, with nothing at 0 and in the gaps.
  Value toValue() const;
  static Texts fromValue(const Value& list);

 private:
  std::vector<std::string> texts_;
};

}  // namespace merrowin

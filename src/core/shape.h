#pragma once

#include <functional>

#include "core/value.h"

namespace merrowin {

/// Describes the values that may stand in one place of a record, so that a load can refuse a damaged one
/// before any of it reaches the game.
///
///     Shape::list(9, Shape::integer(0, 7))
///     Shape::none() | Shape::tuple({Shape::boolean(), Shape::text()})
class Shape {
 public:
  using Test = std::function<bool(const Value&)>;

  static Shape none();
  static Shape boolean();
  /// A whole number from `least` to `most`, both included.
  static Shape integer(int least, int most);
  static Shape number(double least, double most);
  /// At most so many characters.
  static Shape text(int longest = 64);
  /// Exactly so many decimal digits, as text.
  static Shape digits(int count);
  static Shape bytes();
  static Shape exactly(Value value);
  static Shape oneOf(Value::List values);
  static Shape emptyList();
  static Shape list(int length, Shape entry);
  static Shape list(int shortest, int longest, Shape entry);
  static Shape tuple(std::vector<Shape> entries);
  /// A list of the same entries as `entries`, in any order.
  static Shape permutationOf(Value entries);

  /// This shape with a further condition, which is only asked about values that fit this shape.
  Shape where(Test condition) const;
  Shape operator|(Shape other) const;

  bool fits(const Value& value) const { return test_(value); }

 private:
  explicit Shape(Test test) : test_(std::move(test)) {}

  Test test_;
};

/// What a registry member's saved fields may hold.
struct SavedShape {
  Shape zt = Shape::exactly(0);
  Shape re = Shape::none();
  Shape re_arr = Shape::emptyList();
};

}  // namespace merrowin

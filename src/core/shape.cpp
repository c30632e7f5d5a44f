/*
 * Builds checks for values by wrapping small tests in function objects. Simple shapes ask for a
 * kind and perhaps a range; lists, tuples and the combinators hold their own copies of other tests
 * and call them, so a check of a nested value runs down through its entries. Kinds are told apart
 * strictly: a text that spells a number does not pass as a number.
 */
#include "core/shape.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"

namespace merrowin {

Shape Shape::none() { return Shape(&Value::isNone); }

Shape Shape::boolean() { return Shape(&Value::isBool); }

Shape Shape::bytes() { return Shape(&Value::isBytes); }

Shape Shape::integer(int least, int most) {
  // The condition runs after the number test, so it sees a number within the limits. 3.0 passes
  // and 2.5 does not.
  return number(least, most).where([](const Value& value) { return value.number() == std::floor(value.number()); });
}

Shape Shape::number(double least, double most) {
  return Shape(
      [=](const Value& value) { return value.isNumber() && value.number() >= least && value.number() <= most; });
}

Shape Shape::text(int longest) {
  return Shape([=](const Value& value) { return value.isText() && text::length(value.text()) <= longest; });
}

Shape Shape::digits(int count) {
  return text(count).where([=](const Value& value) {
    const std::string digits = value.text();
    // An allowed digit is one byte, so the size in bytes is the number of digits. "012" fits a
    // count of 3; the number 12 is no text and has failed before this.
    return std::ssize(digits) == count && digits.find_first_not_of("0123456789") == std::string::npos;
  });
}

Shape Shape::exactly(Value value) {
  // Equality includes the kind: an expected number 0 refuses false and the text "0".
  return Shape([expected = Value(std::move(value))](const Value& found) { return found == expected; });
}

Shape Shape::oneOf(Value::List values) {
  return Shape([allowed = Value(std::move(values))](const Value& value) { return allowed.contains(value); });
}

Shape Shape::emptyList() { return tuple({}); }

Shape Shape::list(int length, Shape entry) { return list(length, length, std::move(entry)); }

Shape Shape::list(int shortest, int longest, Shape entry) {
  return Shape([shortest, longest, entry = std::move(entry)](const Value& value) {
    return value.isList() && value.size() >= shortest && value.size() <= longest &&
           std::ranges::all_of(value.list(), entry.test_);
  });
}

Shape Shape::tuple(std::vector<Shape> entries) {
  return Shape([shapes = std::move(entries)](const Value& value) {
    // The lengths are compared too, so a tuple without shapes fits the empty list alone.
    return value.isList() && std::ranges::equal(shapes, value.list(), &Shape::fits);
  });
}

Shape Shape::permutationOf(Value entries) {
  return Shape([expected = Value(std::move(entries))](const Value& value) {
    // Repeated entries count: 1, 1, 2 is no permutation of 1, 2, 2.
    return value.isList() && std::ranges::is_permutation(value.list(), expected.list());
  });
}

Shape Shape::where(Test condition) const {
  return Shape(
      [first = test_, second = std::move(condition)](const Value& value) { return first(value) && second(value); });
}

Shape Shape::operator|(Shape other) const {
  return Shape(
      [first = test_, second = std::move(other.test_)](const Value& value) { return first(value) || second(value); });
}

}  // namespace merrowin

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace merrowin {

/// An immutable byte string. Copies share it, so saving a full album copies no picture.
using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

/// Plain data of the kind that a record holds: nothing, a truth value, a number, a text, bytes or a list.
///
/// Copies are deep. Reading never fails: an entry that is not there is nothing, and nothing equals no number.
/// Braces always make a list, so `Value{1}` is `[1]` and `Value(1)` is the number.
class Value {
 public:
  using List = std::vector<Value>;

  Value();
  Value(bool truth);
  Value(double number);
  template <class T>
  requires(std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T> Value(T number)
      : Value(static_cast<double>(number)) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Bytes bytes);
  Value(List entries);
  Value(std::initializer_list<Value> entries);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  static Value emptyList();
  static Value filled(int count, const Value& entry);
  /// A list of the elements of any range.
  template <class Range>
  static Value listOf(const Range& range) {
    List entries;
    for (const auto& element : range) entries.push_back(Value(element));
    return Value(std::move(entries));
  }

  bool isNone() const;
  bool isBool() const;
  bool isNumber() const;
  bool isText() const;
  bool isBytes() const;
  bool isList() const;

  /// False for nothing, false, 0 and the empty text.
  bool truthy() const;
  /// Truth values count as 0 and 1, and a text as the number it spells; everything else is 0.
  double number() const;
  /// `number` without its fraction, held to the range of int.
  int integer() const;
  /// Numbers in their shortest form, lists joined by commas, nothing as the empty text.
  std::string text() const;
  /// Null unless this is a byte string.
  Bytes bytes() const;

  /// The entries; none unless this is a list.
  const List& list() const;
  std::vector<int> integers() const;
  int size() const;
  std::string join(std::string_view separator = "") const;
  bool contains(const Value& entry) const;
  /// Nothing when the index lies outside the list.
  const Value& operator[](int index) const;

  /// These make this a list if it is none. `at` pads it with nothing up to the index, which must not be negative.
  List& editList();
  Value& at(int index);
  void push(Value entry);

  /// Same kind and same content: 1 is neither "1" nor true.
  friend bool operator==(const Value& a, const Value& b);
  friend std::ostream& operator<<(std::ostream& out, const Value& value);

 private:
  std::variant<std::monostate, bool, double, std::string, Bytes, List> data_;
};

}  // namespace merrowin

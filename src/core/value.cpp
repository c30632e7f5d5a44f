/*
 * Holds a value of one of several kinds in a variant and reads it leniently. The conversions
 * accept any kind and fall back to zero, an empty text, an empty list or null bytes, and reading
 * an entry out of range answers a shared default value. The editing methods for entries go through
 * editList, which first makes the value a list. Comparison is strict and converts nothing.
 */
#include "core/value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "core/text.h"

namespace merrowin {

Value::Value() = default;
Value::Value(bool truth) : data_(truth) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Bytes bytes) {
  // A null pointer leaves the default value instead of bytes; operator== and operator<<
  // dereference bytes unchecked and rely on this.
  if (bytes) data_ = std::move(bytes);
}
Value::Value(List entries) : data_(std::in_place_type<List>, std::move(entries)) {}
// Braces prefer this constructor to the others, so a single entry in braces makes a list of one.
Value::Value(std::initializer_list<Value> entries) : data_(std::in_place_type<List>, entries.begin(), entries.end()) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The argument is complete before the old data goes, so a value can be assigned one of its own
// entries.
Value& Value::operator=(Value other) noexcept {
  data_ = std::move(other.data_);
  return *this;
}

Value Value::emptyList() { return Value(List()); }

// The count must not be negative, since the cast would turn it into a huge size.
Value Value::filled(int count, const Value& entry) { return Value(List(static_cast<std::size_t>(count), entry)); }

bool Value::isNone() const { return std::holds_alternative<std::monostate>(data_); }
bool Value::isBool() const { return std::holds_alternative<bool>(data_); }
bool Value::isNumber() const { return std::holds_alternative<double>(data_); }
bool Value::isText() const { return std::holds_alternative<std::string>(data_); }
bool Value::isBytes() const { return std::holds_alternative<Bytes>(data_); }
bool Value::isList() const { return std::holds_alternative<List>(data_); }

bool Value::truthy() const {
  // Text is judged by being empty, not by its number, so "0" is true. Lists and bytes are true
  // even when empty.
  if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty();
  return isList() || isBytes() || number() != 0;
}

double Value::number() const {
  if (const auto* number = std::get_if<double>(&data_)) return *number;
  if (const auto* truth = std::get_if<bool>(&data_)) return *truth ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&data_)) {
    double spelt = 0;
    const char* end = text->data() + text->size();
    // The whole text must be a number: "12px" gives 0, and so does "inf", which parses but is not
    // finite.
    if (std::from_chars(text->data(), end, spelt).ptr == end && std::isfinite(spelt)) return spelt;
  }
  return 0;
}

int Value::integer() const {
  const double value = number();
  // NaN is sorted out first because it has no int to convert to. The clamp keeps the cast in
  // range, so 3e9 gives INT_MAX; fractions are cut toward zero, -2.7 to -2.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string Value::text() const {
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  if (isNumber()) return text::number(number());
  if (isBool()) return truthy() ? "true" : "false";
  // Nested lists flatten, so 1 and a list of 2 and 3 read "1,2,3". None and bytes have no entries
  // and give an empty text.
  return join(",");
}

Bytes Value::bytes() const { return isBytes() ? std::get<Bytes>(data_) : nullptr; }

const Value::List& Value::list() const {
  static const List kNoEntries;
  const auto* entries = std::get_if<List>(&data_);
  return entries ? *entries : kNoEntries;
}

std::vector<int> Value::integers() const {
  std::vector<int> numbers;
  for (const Value& entry : list()) numbers.push_back(entry.integer());
  return numbers;
}

int Value::size() const { return static_cast<int>(list().size()); }

std::string Value::join(std::string_view separator) const {
  std::string joined;
  for (int i = 0; i < size(); ++i) {
    if (i > 0) joined += separator;
    joined += (*this)[i].text();
  }
  return joined;
}

bool Value::contains(const Value& entry) const {
  return std::find(list().begin(), list().end(), entry) != list().end();
}

const Value& Value::operator[](int index) const {
  static const Value kNothing;
  return index >= 0 && index < size() ? list()[static_cast<std::size_t>(index)] : kNothing;
}

// Anything that is not a list is discarded and replaced by an empty one.
Value::List& Value::editList() { return isList() ? std::get<List>(data_) : data_.emplace<List>(); }

Value& Value::at(int index) {
  // Checked before editList, so that a refused index leaves the value as it was.
  if (index < 0) throw std::out_of_range("a list has no entry " + std::to_string(index));
  List& entries = editList();
  const auto position = static_cast<std::size_t>(index);
  // Writing past the end fills the gap with default values: index 3 on a list of one makes four
  // entries. Growing may move the entries, which ends earlier references to them.
  if (position >= entries.size()) entries.resize(position + 1);
  return entries[position];
}

void Value::push(Value entry) { editList().push_back(std::move(entry)); }

bool operator==(const Value& a, const Value& b) {
  // Bytes are equal by content, with the pointers compared first as a shortcut. Other pairs must
  // hold the same kind, so the number 1 equals neither true nor "1"; lists come back here for
  // their entries.
  if (a.isBytes() && b.isBytes()) return a.bytes() == b.bytes() || *a.bytes() == *b.bytes();
  return a.data_ == b.data_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  if (value.isNone()) return out << "null";
  if (value.isText()) return out << '"' << value.text() << '"';
  if (value.isBytes()) return out << '<' << value.bytes()->size() << " bytes>";
  if (!value.isList()) return out << value.text();
  out << '[';
  for (int i = 0; i < value.size(); ++i) out << (i > 0 ? "," : "") << value[i];
  return out << ']';
}

}  // namespace merrowin

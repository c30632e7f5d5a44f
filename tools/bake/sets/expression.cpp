/*
 * Evaluates one word of a script to a list of atoms, each a number or a text. The parser computes
 * values as it reads, without building a tree: its methods call down from list through comparison,
 * sum and product to factor, each binding tighter than the one before, and all move the same
 * cursor. Random functions draw from the caller's digest in reading order, so adding or removing a
 * draw shifts the ones after it.
 */
#include <cctype>
#include <charconv>
#include <cstdio>

#include "script.h"

namespace sets {
namespace {

// The cast matters because isalnum is undefined for negative values, which bytes beyond ASCII can
// have.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Blanks between tokens are not skipped, so "1 + 2" stops after the 1 and is refused by whole.
class Parser {
 public:
  Parser(std::string_view text, const Variables& variables, Digest& chance)
      : text_(text), variables_(variables), chance_(chance) {}

  Value whole() {
    Value value = list();
    if (at_ < text_.size()) fail();
    return value;
  }

 private:
  [[noreturn]] void fail() const { throw Error("cannot read '" + std::string(text_) + "'"); }

  // The cursor moves only on a match, so callers can try one token after another.
  bool accept(std::string_view token) {
    if (!text_.substr(at_).starts_with(token)) return false;
    at_ += token.size();
    return true;
  }

  // May return an empty name, and may start with a digit; the caller has to check.
  std::string_view name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && isNameCharacter(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  // Gives at least one atom or throws, since comparison cannot succeed on nothing.
  Value list() {
    Value value;
    do {
      if (!splice(value)) value.push_back(comparison());
    } while (accept(","));
    return value;
  }

  /// A variable that holds a list stands for all its members.
  bool splice(Value& into) {
    const std::size_t start = at_;
    const Value* value = variables_.find(name());
    if (value && value->size() > 1) {
      into.insert(into.end(), value->begin(), value->end());
      return true;
    }
    // Single values are left to factor, where they can take part in arithmetic. If xs holds 1,2,3,
    // then "xs,4" gives four atoms, but "xs+1" is refused at the plus.
    at_ = start;
    return false;
  }

  Atom comparison() {
    const Atom left = sum();
    // Joins both sides as text: "a:1+1" becomes "a:2".
    if (accept(":")) return toText(left) + ":" + toText(sum());
    // Atoms of different kinds are unequal, so a quoted "2" does not equal the number 2.
    if (accept("==")) return static_cast<float>(left == sum());
    if (accept("!=")) return static_cast<float>(left != sum());
    // The two-character signs must be tried before "<" and ">", which would otherwise take their
    // first half and leave the "=".
    if (accept("<=")) return static_cast<float>(toNumber(left) <= toNumber(sum()));
    if (accept(">=")) return static_cast<float>(toNumber(left) >= toNumber(sum()));
    if (accept("<")) return static_cast<float>(toNumber(left) < toNumber(sum()));
    if (accept(">")) return static_cast<float>(toNumber(left) > toNumber(sum()));
    return left;
  }

  Atom sum() {
    // The loop groups from the left, so 7-2-1 is 4. Without an operator, a text passes through
    // untouched.
    for (Atom left = product();;) {
      if (accept("+")) {
        left = toNumber(left) + toNumber(product());
      } else if (accept("-")) {
        left = toNumber(left) - toNumber(product());
      } else {
        return left;
      }
    }
  }

  Atom product() {
    for (Atom left = factor();;) {
      if (accept("*")) {
        left = toNumber(left) * toNumber(factor());
      } else if (accept("/")) {
        left = toNumber(left) / divisor();
      } else if (accept("%")) {
        // The result keeps the sign of the left side: -7%3 is -1.
        left = std::fmod(toNumber(left), divisor());
      } else {
        return left;
      }
    }
  }

  float divisor() {
    const float value = toNumber(factor());
    if (value == 0) throw Error("division by zero in '" + std::string(text_) + "'");
    return value;
  }

  Atom factor() {
    if (accept("-")) return -toNumber(factor());
    // A bracketed list counts as its first member, so "(4,5)*2" is 8.
    if (accept("(")) return bracketed().front();
    if (accept("\"")) return quoted();
    if (accept("#")) return "#" + std::string(name());
    if (at_ == text_.size()) fail();
    // Must come before the name, as digits are name characters too.
    if (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.') return literal();
    const std::string_view word = name();
    if (word.empty()) fail();
    if (accept("(")) return call(word, bracketed());
    if (const Value* value = variables_.find(word)) return value->front();
    // An unknown name stands for itself as text, so a misspelt variable shows up only where a
    // number or a colour is needed.
    return std::string(word);
  }

  float literal() {
    float number = 0;
    const auto read = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
    if (read.ec != std::errc()) fail();
    at_ = read.ptr - text_.data();
    return number;
  }

  Value bracketed() {
    Value value = list();
    if (!accept(")")) fail();
    return value;
  }

  // The opening quote is already taken. Braces hold an expression: "no {2+1}" in quotes gives "no
  // 3".
  std::string quoted() {
    std::string text;
    while (!accept("\"")) {
      if (at_ == text_.size()) fail();
      if (accept("{")) {
        text += toText(comparison());
        if (!accept("}")) fail();
      } else {
        text += text_[at_++];
      }
    }
    return text;
  }

  // All arguments are evaluated beforehand, so both branches of "if" make their random draws.
  Atom call(std::string_view function, const Value& given) {
    const auto number = [&](std::size_t i) { return i < given.size() ? toNumber(given[i]) : (fail(), 0.f); };
    const auto count = static_cast<int>(given.size());
    // One argument gives a range around zero: rand(5) with a chance of .75 is 2.5.
    if (function == "rand" && count == 1) return (chance_.chance() * 2 - 1) * number(0);
    if (function == "rand") return mix(number(0), number(1), chance_.chance());
    // Relies on chance staying below 1, or the index would run past the end.
    if (function == "pick") return given[floorInt(chance_.chance() * static_cast<float>(count))];
    // The index counts from zero and wraps round: nth(4,a,b,c) takes 1 + 4 % 3 = 2, which is b.
    if (function == "nth" && count > 1) return given[1 + std::abs(floorInt(number(0))) % (count - 1)];
    if (function == "if" && count == 3) return given[number(0) != 0 ? 1 : 2];
    if (function == "sin") return std::sin(radians(number(0)));
    if (function == "cos") return std::cos(radians(number(0)));
    if (function == "atan") return std::atan2(number(0), number(1)) * 180 / kPi;
    if (function == "hypot") return std::hypot(number(0), number(1));
    if (function == "floor") return std::floor(number(0));
    if (function == "abs") return std::abs(number(0));
    if (function == "min") return std::min(number(0), number(1));
    if (function == "max") return std::max(number(0), number(1));
    // Some known names with the wrong number of arguments, such as "if" with two, end up here too.
    throw Error("unknown function '" + std::string(function) + "'");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  const Variables& variables_;
  Digest& chance_;
};

}  // namespace

// Inner scopes hide outer ones. The pointer refers to the stored value, not to a copy.
const Value* Variables::find(std::string_view name) const {
  const auto found = values.find(name);
  if (found != values.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

Value evaluate(std::string_view word, const Variables& variables, Digest& chance) {
  return Parser(word, variables, chance).whole();
}

float toNumber(const Atom& atom) {
  if (const float* number = std::get_if<float>(&atom)) return *number;
  throw Error("'" + toText(atom) + "' is not a number");
}

std::string toText(const Atom& atom) {
  if (const auto* text = std::get_if<std::string>(&atom)) return *text;
  char digits[32];
  // Keeps six significant digits and drops trailing zeros, so 3.0 prints as "3".
  std::snprintf(digits, sizeof digits, "%g", std::get<float>(atom));
  return digits;
}

Vec3 toColor(const Atom& atom) {
  const std::string text = toText(atom);
  unsigned bits = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
    throw Error("'" + text + "' is not a colour");
  const int width = text.size() == 4 ? 4 : 8;
  const unsigned most = (1u << width) - 1;
  // For "#f80" each channel has four bits: 15/15, 8/15 and 0/15.
  const auto channel = [&](int i) { return static_cast<float>(bits >> (i * width) & most) / static_cast<float>(most); };
  return {channel(2), channel(1), channel(0)};
}

Vec3 toPoint(const Value& value) {
  if (value.size() < 2 || value.size() > 3) throw Error("a point is x,y or x,y,z");
  return {toNumber(value[0]), toNumber(value[1]), value.size() > 2 ? toNumber(value[2]) : 0};
}

}  // namespace sets

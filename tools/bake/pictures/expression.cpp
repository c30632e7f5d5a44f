/*
 * Fills the braces in a text with bound words or computed numbers. The arithmetic is read by
 * recursive descent: sum calls product, product calls factor, and factor goes back to sum for a
 * bracket, so the depth of the call gives the precedence. They all eat from the front of one
 * shared rest of the text, while the whole of it is kept for messages.
 */
#include "expression.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "element.h"
#include "words.h"

namespace bake {
namespace {

/// The same value on every machine, so that a drawing's text, and with it its place in the cache, never changes.
double scatter(double n) {
  // Rounds to thousandths first, so 1 and 1.0004 give the same result. Unsigned arithmetic wraps
  // by definition, and what comes out is a multiple of a millionth, from 0 up to but not including
  // 1.
  auto bits = static_cast<std::uint64_t>(std::llround(n * 1000)) + 0x9e3779b97f4a7c15U;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
  return static_cast<double>((bits ^ (bits >> 31)) % 1000000) / 1e6;
}

class Arithmetic {
 public:
  Arithmetic(std::string_view text, const Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

  double evaluate() {
    const double value = sum();
    // Reading "2 3" stops after the 2, and whatever is left over is a mistake.
    if (!trim(rest_).empty()) fail("cannot read " + inQuotes(rest_));
    // Neither 1/0, which is infinite, nor 1%0, which is not a number, throws by itself, so the
    // result is tested here.
    if (!std::isfinite(value)) fail("division by zero");
    return value;
  }

 private:
  double sum() {
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (take('*')) {
        value *= factor();
      } else if (take('/')) {
        value /= factor();
      } else if (take('%')) {
        // The sign follows the left side: -7 % 4 is -3.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take('-')) return -factor();
    if (take('+')) return factor();
    if (take('(')) return bracketed();
    if (rest_.empty() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return literal();
    // A name runs up to an operator, a bracket or a space, so "c#" and "p.0" are read whole.
    const std::string_view name = rest_.substr(0, rest_.find_first_of("+-*/%() \t\r\n"));
    rest_.remove_prefix(name.size());
    return take('(') ? call(name, bracketed()) : variable(name);
  }

  double bracketed() {
    const double value = sum();
    if (!take(')')) fail("a bracket is not closed");
    return value;
  }

  double literal() {
    double value = 0;
    // from_chars skips no white space, but take has already trimmed it.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) fail("a number is missing");
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    return value;
  }

  double call(std::string_view name, double argument) const {
    constexpr double kDegree = std::numbers::pi / 180;
    if (name == "floor") return std::floor(argument);
    if (name == "abs") return std::abs(argument);
    if (name == "sin") return std::sin(argument * kDegree);
    if (name == "cos") return std::cos(argument * kDegree);
    if (name == "rand") return scatter(argument);
    fail("unknown function " + inQuotes(name));
  }

  double variable(std::string_view name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end()) fail("unknown variable " + inQuotes(name));
    const auto value = asNumber(found->second);
    if (!value) fail(inQuotes(found->second) + " is not a number");
    return *value;
  }

  bool take(char sign) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void fail(const std::string& why) const { throw BadValue(why + " in {" + std::string(whole_) + "}"); }

  std::string_view whole_;
  std::string_view rest_;
  const Variables& variables_;
};

}  // namespace

std::string fillIn(std::string_view text, const Variables& variables) {
  std::string filled;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw BadValue("a brace is not closed in " + inQuotes(text));
    const std::string_view inside = trim(text.substr(open + 1, close - open - 1));
    const auto word = variables.find(inside);
    filled += text.substr(0, open);
    // A bound word is pasted as it stands, so it need not be a number. With i bound to 3, "{i}"
    // gives that word and "{i*2+1}" is worked out as 7. Only the text after the closing brace is
    // searched next, so braces inside a word are not filled in.
    filled += word != variables.end() ? word->second : formatNumber(Arithmetic(inside, variables).evaluate());
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace bake

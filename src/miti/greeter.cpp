/*
 * Supplies puzzles with random draws, list comparison and sorting, binary conversion and digests.
 * Nothing is stored between calls.
 */
#include "miti/greeter.h"

#include <cmath>
#include <cstdint>

#include "core/text.h"
#include "platform/platform.h"

namespace merrowin {

// Rounding down keeps n itself out of reach: for n = 6, a draw of 0.99 gives 5.
int Greeter::random(int n) { return static_cast<int>(std::floor(randomReal() * n)); }

double Greeter::randomReal() { return platform().system.random(); }

int Greeter::digits(int n) { return static_cast<int>(std::to_string(n).size()) - (n < 0 ? 1 : 0); }

std::string Greeter::rndToStrRange(int a, int b) { return text::padded(randomRange(a, b), digits(b)); }

std::vector<int> Greeter::range(int first, int end) {
  std::vector<int> numbers;
  for (int n = first; n < end; ++n) numbers.push_back(n);
  return numbers;
}

bool Greeter::diffOrder(const Value& a, const Value& b) {
  return !std::ranges::equal(a.list(), b.list(), {}, &Value::text, &Value::text);
}

Value::List Greeter::arrSort(Value::List list) {
  if (std::ranges::all_of(list, &Value::isNumber)) {
    std::ranges::stable_sort(list, {}, &Value::number);
  } else {
    // A single entry that is not a number makes the whole list sort as text, which puts 10 before
    // 9.
    std::ranges::stable_sort(list, {}, &Value::text);
  }
  return list;
}

int Greeter::binaryToDecimal(std::string_view text) {
  std::uint32_t value = 0;
  // "101" runs through 1, 2 and 5. Characters are not checked, so callers must pass only 0 and 1;
  // empty text gives 0.
  for (const char32_t character : text::decode(text)) value = value * 2 + (character - U'0');
  return static_cast<int>(value);
}

std::string Greeter::decimalToBinary(int n) {
  if (n == 0) return "0";
  std::string bits;
  // 6 builds "0", "10", "110". A negative number skips the loop and gives empty text.
  for (; n > 0; n /= 2) bits.insert(bits.begin(), n % 2 == 1 ? '1' : '0');
  return bits;
}

std::string Greeter::digest(const Value& value, std::string_view salt) {
  return platform().system.md5(std::string(salt) + value.text());
}

}  // namespace merrowin

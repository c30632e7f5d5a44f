/*
 * Small helpers for cutting up text and for reading and writing numbers. The number readers share
 * takeNumber, which reads as far as it can and leaves the rest; the callers then decide which rest
 * is acceptable and whether a failure is an empty result or a BadValue.
 */
#include "words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "element.h"

namespace bake {
namespace {

/// Takes a number off the front of `text`.
std::optional<double> takeNumber(std::string_view& text) {
  // from_chars does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads words such as inf and nan, which are turned down here.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

std::string_view leadingDigits(std::string_view text) { return text.substr(0, text.find_first_not_of("0123456789")); }

}  // namespace

// The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The limit includes the end of the text, so there is one piece more than there are separators:
  // "a,,b" gives a, an empty piece and b, and an empty text gives one empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

// Unlike split, this yields no empty pieces: separators in a row, or at either end, count as one
// gap or none.
std::vector<std::string> words(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::optional<double> asNumber(std::string_view text) {
  text = trim(text);
  const auto value = takeNumber(text);
  // A unit of px may directly follow the number. 12px is 12, but 12% and "12 px" are not numbers.
  return text.empty() || text == "px" ? value : std::nullopt;
}

double parseNumber(std::string_view text) {
  const auto value = asNumber(text);
  if (!value) throw BadValue(inQuotes(text) + " is not a number");
  return *value;
}

int parseInteger(std::string_view text) {
  const double value = parseNumber(text);
  // The bound keeps the cast to int within range. 12.0 passes as 12.
  if (value != std::floor(value) || std::abs(value) > 1e9) throw BadValue(inQuotes(text) + " is not a whole number");
  return static_cast<int>(value);
}

std::vector<double> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& word : words(text, ", \t\r\n")) {
    // Numbers may touch where the sign or point shows the border, as in path data: 10-20 gives 10
    // and -20.
    for (std::string_view rest = word; !rest.empty();) {
      const auto value = takeNumber(rest);
      if (!value) throw BadValue(inQuotes(text) + " is not a list of numbers");
      numbers.push_back(*value);
    }
  }
  return numbers;
}

std::string formatNumber(double value) {
  // to_string writes six decimals, so 2.5 arrives as 2.500000 and loses its zeros, and 3.000000
  // loses its point too. A tiny negative value would be left as -0, hence the last line.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

bool naturalLess(std::string_view a, std::string_view b) {
  while (!a.empty() && !b.empty()) {
    const size_t digitsA = leadingDigits(a).size();
    const size_t digitsB = leadingDigits(b).size();
    // Of two runs of digits the longer is the larger number, provided there are no leading zeros,
    // so tree9 comes before tree10. Runs of equal length compare as text.
    if (digitsA > 0 && digitsB > 0 && digitsA != digitsB) return digitsA < digitsB;
    const size_t length = std::max<size_t>(1, std::min(digitsA, digitsB));
    if (const int order = a.substr(0, length).compare(b.substr(0, length))) return order < 0;
    a.remove_prefix(length);
    b.remove_prefix(length);
  }
  // One text has run out, so the shorter comes first; equal texts give false, as sorting requires.
  return a.size() < b.size();
}

std::string inQuotes(std::string_view text) { return std::string("\"").append(text).append("\""); }

}  // namespace bake

#include "core/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace merrowin::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  if (size == 1 || size > 4) return kReplacement;

  char32_t character = lead & (0x7Fu >> size);
  for (int i = 1; i < size; ++i) {
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  constexpr std::array<char32_t, 5> kLeastOfSize{0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kLeastOfSize[size] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

}  // namespace

std::u32string decode(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) characters += takeCharacter(utf8);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string utf8;
  for (const char32_t character : characters) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    const unsigned leadMark = following == 0 ? 0 : 0xFF80u >> following;
    utf8 += static_cast<char>(leadMark | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return utf8;
}

int length(std::string_view utf8) { return static_cast<int>(decode(utf8).size()); }

std::string slice(std::string_view utf8, int first, int count) {
  const std::u32string all = decode(utf8);
  const auto start = std::min(static_cast<std::size_t>(std::max(first, 0)), all.size());
  return encode(std::u32string_view(all).substr(start, static_cast<std::size_t>(std::max(count, 0))));
}

std::string left(std::string_view utf8, int count) { return slice(utf8, 0, count); }

std::vector<std::string> characters(std::string_view utf8) {
  std::vector<std::string> each;
  for (const char32_t character : decode(utf8)) each.push_back(encode({&character, 1}));
  return each;
}

std::vector<std::string_view> split(std::string_view utf8, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = utf8.find(separator); end != std::string_view::npos; end = utf8.find(separator)) {
    pieces.push_back(utf8.substr(0, end));
    utf8.remove_prefix(end + 1);
  }
  pieces.push_back(utf8);
  return pieces;
}

std::string number(double value) {
  std::array<char, 400> digits;  // The largest double has 309 digits, and the smallest 324 after the point.
  const double withoutNegativeZero = value + 0.0;
  const auto written = std::to_chars(digits.begin(), digits.end(), withoutNegativeZero, std::chars_format::fixed);
  return {digits.begin(), written.ptr};
}

std::string padded(int value, int width) {
  const std::string digits = std::to_string(value);
  return std::string(static_cast<std::size_t>(std::max(width - static_cast<int>(digits.size()), 0)), '0') + digits;
}

}  // namespace merrowin::text

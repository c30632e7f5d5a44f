/*
 * Decodes UTF-8 into code points, groups these into characters, and counts, cuts and cleans texts
 * on that level. Functions that cut by characters decode first, take the positions from
 * characterBounds and encode the result again, so damaged bytes come back as U+FFFD. The grouping
 * rule is one setting for the whole process, and changing it changes lengths and cuts everywhere.
 * Splitting works on the bytes directly.
 */
#include "core/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace merrowin::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0 means ASCII, 1 a following byte
  // without its lead, and more than 4 is not UTF-8.
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  if (size == 1 || size > 4) return kReplacement;

  // The mask leaves the payload of the lead: 0xC3 gives 3, and with 0xA9 after it 3 << 6 | 0x29
  // makes 0xE9.
  char32_t character = lead & (0x7Fu >> size);
  for (int i = 1; i < size; ++i) {
    // The byte that breaks a sequence is not consumed, so it can begin the next character: E2 82
    // 41 gives one U+FFFD and then 'A'.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  // The least value for each length refuses overlong spellings: C0 80 would decode to 0, which is
  // below 0x80.
  constexpr std::array<char32_t, 5> kLeastOfSize{0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kLeastOfSize[size] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

CharacterRule& rule() {
  static CharacterRule current;
  return current;
}

/// A slice of the text by characters, in code points.
std::u32string_view characterSlice(std::u32string_view all, int first, int count) {
  const std::vector<std::size_t> bounds = characterBounds(all);
  const auto characters = static_cast<int>(bounds.size()) - 1;
  const int start = std::clamp(first, 0, characters);
  // With 5 characters, first 3 and count 4, the end is 7 cut to 5. A negative count gives an empty
  // slice.
  const int end = std::clamp(start + std::max(count, 0), start, characters);
  return all.substr(bounds[static_cast<std::size_t>(start)],
                    bounds[static_cast<std::size_t>(end)] - bounds[static_cast<std::size_t>(start)]);
}

bool isControl(char32_t character) {
  // The marks, embeddings, overrides and isolates of the bidirectional algorithm would carry a name's direction into
  // the sentence that holds it.
  constexpr std::pair<char32_t, char32_t> kSteering[] = {
      {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};
  // Tabs and line feeds fall under the first range. U+200D, which joins emoji, lies just outside
  // the steering marks and is kept.
  return character < 0x20 || (character >= 0x7F && character < 0xA0) ||
         std::ranges::any_of(kSteering, [character](const auto& range) {
           return character >= range.first && character <= range.second;
         });
}

}  // namespace

CharacterRule setCharacterRule(CharacterRule next) { return std::exchange(rule(), std::move(next)); }

std::vector<std::size_t> characterBounds(std::u32string_view characters) {
  std::vector<std::size_t> bounds{0};
  if (!rule()) {
    for (std::size_t i = 1; i <= characters.size(); ++i) bounds.push_back(i);
    return bounds;
  }
  // Sizes become running sums: 1 and 2 give the bounds 0, 1, 3. They must add up to the number of
  // code points, since the bounds serve as positions for substr.
  for (const std::size_t size : rule()(characters)) bounds.push_back(bounds.back() + size);
  return bounds;
}

std::u32string decode(std::string_view utf8) {
  std::u32string characters;
  while (!utf8.empty()) characters += takeCharacter(utf8);
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string utf8;
  for (const char32_t character : characters) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The shift leaves 0xC0, 0xE0 or 0xF0 in the low byte for one, two or three following bytes;
    // the cast to char drops the bits above.
    const unsigned leadMark = following == 0 ? 0 : 0xFF80u >> following;
    utf8 += static_cast<char>(leadMark | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return utf8;
}

int length(std::string_view utf8) { return length(decode(utf8)); }

int length(std::u32string_view characters) { return static_cast<int>(characterBounds(characters).size()) - 1; }

std::string slice(std::string_view utf8, int first, int count) {
  // The slice is a view into the decoded temporary, which lives until encode has returned.
  return encode(characterSlice(decode(utf8), first, count));
}

std::string left(std::string_view utf8, int count) { return slice(utf8, 0, count); }

std::vector<std::string> characters(std::string_view utf8) {
  const std::u32string all = decode(utf8);
  const std::vector<std::size_t> bounds = characterBounds(all);
  std::vector<std::string> each;
  for (std::size_t i = 1; i < bounds.size(); ++i)
    each.push_back(encode(std::u32string_view(all).substr(bounds[i - 1], bounds[i] - bounds[i - 1])));
  return each;
}

std::string withoutControls(std::string_view utf8) {
  std::u32string characters = decode(utf8);
  std::erase_if(characters, isControl);
  return encode(characters);
}

// The pieces are views into the caller's text, which must outlive them. An empty text gives one
// empty piece, and "a,,b" split at ',' gives "a", "" and "b".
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
  // Adding 0.0 turns -0.0 into 0.0, which would otherwise be written as "-0".
  const double withoutNegativeZero = value + 0.0;
  const auto written = std::to_chars(digits.begin(), digits.end(), withoutNegativeZero, std::chars_format::fixed);
  return {digits.begin(), written.ptr};
}

std::string padded(int value, int width) {
  const std::string digits = std::to_string(value);
  // Digits beyond the width are kept. Without the max, a negative difference would become a huge
  // size in the cast.
  return std::string(static_cast<std::size_t>(std::max(width - static_cast<int>(digits.size()), 0)), '0') + digits;
}

}  // namespace merrowin::text

/*
 * A character or digit is looked up as a string of segment letters, which `light` turns into flags
 * in `status`. Nothing is seen until `display` copies those flags onto a clip, so the setters must
 * come first.
 */
#include "miti/games/sev_seg_led.h"

#include <iterator>

namespace merrowin {
namespace {

constexpr std::array<std::string_view, 10> kDigits{"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                   "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

constexpr std::pair<char, std::string_view> kLetters[] = {
    {'A', "abcefg"}, {'B', "cdefg"}, {'C', "adef"},  {'D', "bcdeg"},  {'E', "adefg"}, {'F', "aefg"},
    {'H', "bcefg"},  {'L', "def"},   {'N', "abcef"}, {'O', "abcdef"}, {'P', "abefg"}, {'Q', "abcfg"},
    {'S', "acdfg"},  {'T', "defg"},  {'U', "bcdef"}, {'Y', "bcdfg"},  {'Z', "abdeg"}};

}  // namespace

void sev_seg_led::on(Segments segments) {
  for (const int segment : segments) on_single(segment);
}

void sev_seg_led::off(Segments segments) {
  for (const int segment : segments) off_single(segment);
}

void sev_seg_led::set_led(Segments segments) {
  off_all();
  on(segments);
}

void sev_seg_led::set_number(int digit) {
  if (digit >= 0 && digit < std::ssize(kDigits)) light(kDigits[digit]);
}

// Just the first character counts, and it must be a capital from the table. For any other, or for
// an empty text, `status` stays as it was.
void sev_seg_led::set_char(std::string_view text) {
  for (const auto& [letter, segments] : kLetters) {
    if (text.starts_with(letter)) light(segments);
  }
}

void sev_seg_led::display(const Clip& digit, int colour) const {
  for (int segment = 0; segment < std::ssize(status); ++segment) {
    const Clip bar = digit.part("C", segment + 1);
    bar.gotoAndStop(status[segment] ? 2 : 1);
    // The tint of an earlier drawing goes first, so that a segment now dark doesn't keep its
    // colour.
    bar.clearTint();
    if (status[segment]) bar.setFlatTint(colour == 0 ? 0xFF0000 : 0x00FF00);
  }
}

void sev_seg_led::set(int segment, bool lit) {
  if (segment >= 0 && segment < std::ssize(status)) status[segment] = lit;
}

void sev_seg_led::light(std::string_view letters) {
  off_all();
  // Letters become indices by their distance from 'a': "bc" lights segments 1 and 2.
  for (const char letter : letters) on_single(letter - 'a');
}

}  // namespace merrowin

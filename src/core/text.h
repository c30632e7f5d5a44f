#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8, and is counted and cut by characters: what a reader takes for one, a letter with its accents, a
/// flag or a family of joined emoji, however many code points it takes.
namespace merrowin::text {

/// For each character of a text, how many code points it takes.
using CharacterRule = std::function<std::vector<std::size_t>(std::u32string_view)>;
/// The platform knows the rules of Unicode for where one character ends; until it gives them, every code point counts
/// as one. Answers the rule that it replaces.
CharacterRule setCharacterRule(CharacterRule rule);
/// Where each character begins, in code points, and where the last one ends.
std::vector<std::size_t> characterBounds(std::u32string_view characters);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);

int length(std::string_view utf8);
int length(std::u32string_view characters);
/// Up to `count` characters from the one at `first`; a range past the end is cut short.
std::string slice(std::string_view utf8, int first, int count);
std::string left(std::string_view utf8, int count);
/// Each character as a text of its own.
std::vector<std::string> characters(std::string_view utf8);
/// What may be typed or pasted into a field: without the controls, those that steer the direction of the text around
/// them included.
std::string withoutControls(std::string_view utf8);
std::vector<std::string_view> split(std::string_view utf8, char separator);

/// The shortest decimal text that reads back as the same number: "3", "0.511", "-2.5".
std::string number(double value);
/// With leading zeros up to `width` digits.
std::string padded(int value, int width);

}  // namespace merrowin::text

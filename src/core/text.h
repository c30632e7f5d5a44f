#pragma once

#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8, and is counted and cut by characters.
namespace merrowin::text {

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);

int length(std::string_view utf8);
/// Up to `count` characters from the one at `first`; a range past the end is cut short.
std::string slice(std::string_view utf8, int first, int count);
std::string left(std::string_view utf8, int count);
/// Each character as a text of its own.
std::vector<std::string> characters(std::string_view utf8);
std::vector<std::string_view> split(std::string_view utf8, char separator);

/// The shortest decimal text that reads back as the same number: "3", "0.511", "-2.5".
std::string number(double value);
/// With leading zeros up to `width` digits.
std::string padded(int value, int width);

}  // namespace merrowin::text

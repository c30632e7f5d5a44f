#pragma once

#include <string_view>
#include <vector>

namespace merrowin::sdl {

/// For each character as a reader counts it (a grapheme cluster of Unicode), how many code points it takes. The rule
/// that the game's texts are counted, cut and typed by.
std::vector<std::size_t> characterSizes(std::u32string_view text);

/// For each code point, whether a line may end after it, by the rules of Chinese text: no line begins with closing
/// punctuation or ends with opening punctuation, quotation marks included.
std::vector<bool> lineEnds(std::u32string_view text);

}  // namespace merrowin::sdl

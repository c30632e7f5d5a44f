#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "support/base/folders.h"

/// Clues read from the art as it is drawn, so that a lock's answer and its clue cannot drift apart.
namespace merrowin::clues {

/// The source of a symbol, such as "items/154".
inline std::string source(std::string_view symbol) {
  std::ifstream file(sourceFolder() + "/assets/" + std::string(symbol) + ".svg");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

/// The words of the first `data-repeat="<variable>=a,b,c"` of a symbol, with their fields (`a:1:2`).
inline std::vector<std::string> repeated(std::string_view symbol, std::string_view variable) {
  const std::string text = source(symbol);
  const std::string opening = "data-repeat=\"" + std::string(variable) + "=";
  const std::size_t start = text.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t from = start + opening.size();
  std::vector<std::string> words;
  for (const std::string_view word : text::split(std::string_view(text).substr(from, text.find('"', from) - from), ','))
    words.emplace_back(word);
  return words;
}

/// What the plain `<text>` elements of a symbol say, in the order of its source.
inline std::vector<std::string> texts(std::string_view symbol) {
  const std::string text = source(symbol);
  std::vector<std::string> said;
  for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) {
    const std::size_t from = text.find('>', at) + 1;
    said.push_back(text.substr(from, text.find('<', from) - from));
  }
  return said;
}

/// The first text of a symbol that passes the test, or the empty text.
template <typename Test>
std::string firstText(std::string_view symbol, Test test) {
  for (const std::string& said : texts(symbol)) {
    if (test(said)) return said;
  }
  return "";
}

/// The text between the first `opening` after `after` and the next `closing` in a symbol's source.
inline std::string between(std::string_view symbol, std::string_view after, std::string_view opening,
                           std::string_view closing) {
  const std::string text = source(symbol);
  const std::size_t anchor = text.find(after);
  if (anchor == std::string::npos) return "";
  const std::size_t from = text.find(opening, anchor);
  if (from == std::string::npos) return "";
  const std::size_t start = from + opening.size();
  return text.substr(start, text.find(closing, start) - start);
}

/// ASCII tests that are safe on every byte of a UTF-8 text.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

/// Reads digits written as on a cheque, "柒贰玖".
inline std::string plainDigits(std::string_view capitals) {
  constexpr std::string_view kCapitals = "零壹贰叁肆伍陆柒捌玖";
  std::string digits;
  for (std::size_t at = 0; at + 3 <= capitals.size(); at += 3)
    digits += static_cast<char>('0' + kCapitals.find(capitals.substr(at, 3)) / 3);
  return digits;
}

}  // namespace merrowin::clues

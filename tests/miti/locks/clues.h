#pragma once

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

/// The words of the first `data-repeat="<variable>=a,b,c"` of a symbol, each up to its first field.
inline std::vector<std::string> repeated(std::string_view symbol, std::string_view variable) {
  const std::string text = source(symbol);
  const std::string opening = "data-repeat=\"" + std::string(variable) + "=";
  const std::size_t start = text.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t from = start + opening.size();
  std::vector<std::string> words;
  for (const std::string_view word : text::split(std::string_view(text).substr(from, text.find('"', from) - from), ','))
    words.emplace_back(word.substr(0, word.find(':')));
  return words;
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

}  // namespace merrowin::clues

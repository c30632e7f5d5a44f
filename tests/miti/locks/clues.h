#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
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

/// The points that the first stroke of an SVG path `d` passes through: its start and the end of each segment, up to
/// the next move. Control points are skipped.
inline std::vector<Point> strokePoints(std::string_view d) {
  std::vector<Point> points;
  Point pen;
  std::size_t at = 0;
  const auto number = [&]() -> std::optional<double> {
    while (at < d.size() && (d[at] == ' ' || d[at] == ',')) ++at;
    const std::size_t start = at;
    if (at < d.size() && (d[at] == '-' || d[at] == '+')) ++at;
    bool dot = false;
    for (; at < d.size() && (isDigit(d[at]) || (d[at] == '.' && !dot)); ++at) {
      if (d[at] == '.') dot = true;
    }
    if (at == start || (at == start + 1 && !isDigit(d[start]) && d[start] != '.')) {
      at = start;
      return std::nullopt;
    }
    return std::stod(std::string(d.substr(start, at - start)));
  };
  char command = 0;
  while (at < d.size()) {
    while (at < d.size() && d[at] == ' ') ++at;
    if (at == d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[at]))) command = d[at++];
    const char kind = static_cast<char>(std::tolower(command));
    const bool relative = command == kind;
    const std::size_t arity = std::string_view("mlhvqtcs").find(kind) == std::string_view::npos ? 0
                              : kind == 'h' || kind == 'v'                                      ? 1
                              : kind == 'q' || kind == 's'                                      ? 4
                              : kind == 'c'                                                     ? 6
                                                                                                : 2;
    if (arity == 0) break;
    if (kind == 'm' && !points.empty()) break;
    std::vector<double> values;
    for (std::size_t i = 0; i < arity; ++i) {
      const auto value = number();
      if (!value) return points;
      values.push_back(*value);
    }
    if (kind == 'h') {
      pen.x = (relative ? pen.x : 0) + values[0];
    } else if (kind == 'v') {
      pen.y = (relative ? pen.y : 0) + values[0];
    } else {
      const Point end{values[arity - 2], values[arity - 1]};
      pen = relative ? Point{pen.x + end.x, pen.y + end.y} : end;
    }
    points.push_back(pen);
    // Further pairs after a move draw lines.
    if (kind == 'm') command = relative ? 'l' : 'L';
  }
  return points;
}

/// A grid that a repeat lays out: where its first cell is, the steps to the next, and how many cells make a row.
struct Grid {
  Point origin;
  double dx = 0;
  double dy = 0;
  int columns = 0;

  /// The column and row of the k-th cell of the repeat.
  std::pair<int, int> cell(int k) const { return {k % columns, k / columns}; }

  /// The column and row nearest to a point.
  std::pair<int, int> cellAt(Point at) const {
    return {static_cast<int>(std::lround((at.x - origin.x) / dx)),
            static_cast<int>(std::lround((at.y - origin.y) / dy))};
  }
  /// How far a point lies from the centre of its cell.
  double offset(Point at) const {
    const auto [column, row] = cellAt(at);
    return std::hypot(at.x - origin.x - column * dx, at.y - origin.y - row * dy);
  }
};

/// The grid of the first two expressions `{start+k%columns*step}` and `{start+floor(k/columns)*step}` after `after` in
/// a symbol's source. A grid that is laid out in another way reads as one of no columns.
inline Grid gridAfter(std::string_view symbol, std::string_view after) {
  const std::string text = source(symbol);
  static const std::regex kExpression(R"(\{(-?[0-9.]+)\+[^%*}]*(?:%([0-9]+))?[^*}]*\*([0-9.]+)\})");
  const std::size_t anchor = text.find(after);
  if (anchor == std::string::npos) return {};
  std::vector<std::smatch> found;
  for (auto match = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(anchor), text.end(), kExpression);
       match != std::sregex_iterator() && found.size() < 2; ++match)
    found.push_back(*match);
  if (found.size() < 2 || !found[0][2].matched) return {};
  return {.origin = {std::stod(found[0][1]), std::stod(found[1][1])},
          .dx = std::stod(found[0][3]),
          .dy = std::stod(found[1][3]),
          .columns = std::stoi(found[0][2])};
}

/// Reads digits written as on a cheque, "柒贰玖".
inline std::string plainDigits(std::string_view capitals) {
  constexpr std::string_view kCapitals = "零壹贰叁肆伍陆柒捌玖";
  std::string digits;
  for (std::size_t at = 0; at + 3 <= capitals.size(); at += 3)
    digits += static_cast<char>('0' + kCapitals.find(capitals.substr(at, 3)) / 3);
  return digits;
}

}  // namespace merrowin::clues

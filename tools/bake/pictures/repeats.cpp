/*
 * Unrolls repeats by rebuilding the element tree from the top down. An element with a repeat rule
 * becomes one copy per value, and the variables bound for a copy are handed down to whatever lies
 * inside it, so nested repeats see the outer values. Each child is worked on under its own guard
 * and line, which ties a mistake to the element that holds it.
 */
#include "repeats.h"

#include <algorithm>
#include <cstdlib>

#include "expression.h"
#include "words.h"

namespace bake {
namespace {

constexpr int kMostCopies = 10000;

std::vector<std::string> numbersBetween(int first, int last) {
  // Both ends belong to the range, so 0..9999 passes with 10000 copies and 0..10000 throws.
  // parseInteger keeps the ends within a billion of zero, so the difference fits an int.
  if (std::abs(last - first) >= kMostCopies) throw BadValue("too many copies");
  std::vector<std::string> numbers;
  const int step = first <= last ? 1 : -1;
  for (int n = first; n != last + step; n += step) numbers.push_back(std::to_string(n));
  return numbers;
}

std::vector<std::string> starMatches(std::string_view pattern, const std::vector<std::string>& symbols) {
  const std::string_view before = pattern.substr(0, pattern.find('*'));
  const std::string_view after = pattern.substr(before.size() + 1);
  std::vector<std::string> matches;
  for (const std::string& symbol : symbols) {
    if (symbol.size() < pattern.size() || !symbol.starts_with(before) || !symbol.ends_with(after)) continue;
    std::string star = symbol.substr(before.size(), symbol.size() - before.size() - after.size());
    if (star.find('/') == star.npos) matches.push_back(std::move(star));
  }
  std::ranges::sort(matches, naturalLess);
  return matches;
}

std::vector<std::string> valuesOf(std::string_view list, const std::vector<std::string>& symbols) {
  const auto holds = [list](std::string_view sign) { return list.find(sign) != list.npos; };
  // The comma is tested first, so 1..3,7 is the two values 1..3 and 7 and not a range.
  if (holds(",")) return split(list, ',');
  if (holds("*") && holds("/")) return starMatches(list, symbols);
  if (!holds("..")) return {std::string(list)};
  const size_t dots = list.find("..");
  return numbersBetween(parseInteger(list.substr(0, dots)), parseInteger(list.substr(dots + 2)));
}

// For the name p and a first value of 12:40 this sets p to 12:40, p# to 0, p.0 to 12 and p.1 to
// 40.
Variables withValue(Variables variables, const std::string& name, const std::string& value, size_t position) {
  variables[name] = value;
  variables[name + "#"] = std::to_string(position);
  const std::vector<std::string> fields = split(value, ':');
  for (size_t i = 0; i < fields.size(); ++i) variables[name + "." + std::to_string(i)] = fields[i];
  return variables;
}

struct Expander {
  const std::filesystem::path& file;
  const std::vector<std::string>& symbols;
  Problems& problems;

  void expandChildren(Element& parent, const Variables& variables) {
    // The old list is moved out first, because results are appended to the same parent while the
    // loop runs.
    for (Element& child : std::exchange(parent.children, {})) {
      problems.guard(file, child.line, [&] {
        if (child.has("data-repeat")) {
          repeat(std::move(child), variables, parent.children);
        } else {
          parent.children.push_back(filled(std::move(child), variables));
        }
      });
    }
  }

  void repeat(Element element, const Variables& variables, std::vector<Element>& copies) {
    // The rule itself is filled in first, so an inner repeat's values can depend on an outer
    // one's.
    const std::string rule = fillIn(element.get("data-repeat"), variables);
    const size_t equals = rule.find('=');
    if (equals == rule.npos) throw BadValue("a repeat reads \"name=values\", not " + inQuotes(rule));
    const std::string name(trim(rule.substr(0, equals)));
    element.erase("data-repeat");
    size_t position = 0;
    for (const std::string& value : valuesOf(trim(rule.substr(equals + 1)), symbols)) {
      copies.push_back(filled(element, withValue(variables, name, value, position++)));
    }
  }

  Element filled(Element element, const Variables& variables) {
    // Outside a repeat, and in a style sheet, braces are just braces.
    if (element.tag == "style") return element;
    if (!variables.empty()) {
      element.text = fillIn(element.text, variables);
      for (auto& attribute : element.attributes) attribute.second = fillIn(attribute.second, variables);
    }
    expandChildren(element, variables);
    return element;
  }
};

}  // namespace

void expandRepeats(Element& root, const std::filesystem::path& file, const std::vector<std::string>& symbols,
                   Problems& problems) {
  Expander{file, symbols, problems}.expandChildren(root, {});
}

}  // namespace bake

/*
 * Works out the cascade ahead of time. Style elements are first gathered from the whole tree and
 * removed, so a sheet also reaches elements that stand before it. The rules are then sorted by
 * weight and written onto each matching element in that order, where a later write replaces an
 * earlier one, and the element's own style attribute comes last.
 */
#include "styles.h"

#include <algorithm>
#include <array>

#include "words.h"

namespace bake {
namespace {

/// Properties that mean nothing, or something else, as an attribute.
constexpr std::array<std::string_view, 5> kStyleOnly = {"font", "marker", "mix-blend-mode", "isolation", "transform"};

struct Rule {
  std::vector<std::string> steps;  ///< "g.wall path" is {"g.wall", "path"}.
  std::string declarations;
  int weight = 0;
};

// An id counts 10000, a class 100 and a tag 1, so "g.wall path" weighs 101 + 1 = 102. A step that
// starts with a sign or a star names no tag and adds nothing for one.
int weightOf(const std::vector<std::string>& steps) {
  int weight = 0;
  for (const std::string& step : steps) {
    weight += static_cast<int>(10000 * std::ranges::count(step, '#') + 100 * std::ranges::count(step, '.'));
    if (step.find_first_of("#.*") != 0) ++weight;
  }
  return weight;
}

std::string withoutComments(std::string sheet) {
  for (size_t open = sheet.find("/*"); open != sheet.npos; open = sheet.find("/*", open)) {
    const size_t close = sheet.find("*/", open);
    // A comment that is never closed takes the rest of the sheet with it. The next search starts
    // at the same place, as the text has moved up.
    sheet.erase(open, close == sheet.npos ? close : close + 2 - open);
  }
  return sheet;
}

void readRules(const std::string& sheet, std::vector<Rule>& rules) {
  for (const std::string& block : split(withoutComments(sheet), '}')) {
    if (block.empty()) continue;
    // A block must split into selectors and declarations. Nested braces, as in a media query, give
    // more than two parts and are refused.
    const std::vector<std::string> halves = split(block, '{');
    if (halves.size() != 2) throw BadValue("cannot read the style rule " + inQuotes(block));
    for (const std::string& selector : split(halves[0], ',')) {
      if (selector.empty() || selector.find_first_of(">+~:[@") != selector.npos) {
        throw BadValue("a selector is made of tags, classes, ids and spaces, unlike " + inQuotes(selector));
      }
      // Selectors joined by commas become separate rules, since each has its own weight.
      rules.push_back({words(selector), halves[1], weightOf(words(selector))});
    }
  }
}

void takeSheets(Element& element, const std::filesystem::path& file, std::vector<Rule>& rules, Problems& problems) {
  for (Element& child : element.children) {
    if (element.tag == "style") problems.guard(file, element.line, [&] { readRules(child.text, rules); });
    takeSheets(child, file, rules, problems);
  }
  // Done after the loop, because erasing would disturb the walk over the children.
  std::erase_if(element.children, [](const Element& child) { return child.tag == "style"; });
}

bool matchesStep(const Element& element, std::string_view step) {
  while (!step.empty()) {
    // Peels off one test at a time: g.wall#a gives g, .wall and #a. The search starts at 1 so that
    // a leading sign stays with its name.
    const std::string_view test = step.substr(0, step.find_first_of(".#", 1));
    step.remove_prefix(test.size());
    if (test.front() == '.') {
      if (std::ranges::count(words(element.get("class")), test.substr(1)) == 0) return false;
    } else if (test.front() == '#') {
      if (element.get("id") != test.substr(1)) return false;
    } else if (test != "*" && test != element.tag) {
      return false;
    }
  }
  return true;
}

bool matches(const Rule& rule, const Element& element, const std::vector<const Element*>& ancestors) {
  if (!matchesStep(element, rule.steps.back())) return false;
  size_t found = 0;
  // Ancestors run from the outermost inwards, and each step takes the first one that fits, which
  // leaves the most for the steps after it. The last step is kept for the element itself: for
  // three steps, found must reach 2.
  for (const Element* ancestor : ancestors) {
    if (found + 1 < rule.steps.size() && matchesStep(*ancestor, rule.steps[found])) ++found;
  }
  return found + 1 == rule.steps.size();
}

void declare(Element& element, const std::string& declarations) {
  for (const std::string& declaration : split(declarations, ';')) {
    const size_t colon = declaration.find(':');
    if (colon == declaration.npos) continue;
    const std::string name(trim(declaration.substr(0, colon)));
    if (std::ranges::count(kStyleOnly, name) > 0) {
      // Appended rather than replaced, since within a style attribute the later declaration wins
      // as well.
      element.set("style", element.get("style") + declaration + ";");
    } else {
      element.set(name, std::string(trim(declaration.substr(colon + 1))));
    }
  }
}

void applyRules(Element& element, const std::vector<Rule>& rules, std::vector<const Element*>& ancestors) {
  if (element.isText()) return;
  // Taken out before the rules run, because declare may write a new style attribute. Applied after
  // them, it wins over any rule.
  const std::string own = element.get("style");
  element.erase("style");
  for (const Rule& rule : rules) {
    if (matches(rule, element, ancestors)) declare(element, rule.declarations);
  }
  if (!own.empty()) declare(element, own);
  ancestors.push_back(&element);
  for (Element& child : element.children) applyRules(child, rules, ancestors);
  ancestors.pop_back();
  // Only now, since rules for the descendants still test this element's class through ancestors.
  element.erase("class");
}

}  // namespace

void resolveStyles(Element& root, const std::filesystem::path& file, Problems& problems) {
  std::vector<Rule> rules;
  takeSheets(root, file, rules, problems);
  // Stable, so that among rules of equal weight the one written later is applied later and wins.
  std::ranges::stable_sort(rules, {}, &Rule::weight);
  std::vector<const Element*> ancestors;
  applyRules(root, rules, ancestors);
}

}  // namespace bake

/*
 * Reads a text field from a rectangle element. The box, the text and the way it grows come from
 * the element itself, while the rest of the style may be inherited through the lineage and falls
 * back on a default. A word outside the fixed choices throws a BadValue that lists them.
 */
#include "field.h"

#include <algorithm>

#include "words.h"

namespace bake {
namespace {

using merrowin::TextStyle;

/// `choices` are in the order of the enumeration.
template <class Choice>
Choice choose(const std::string& word, std::initializer_list<std::string_view> choices) {
  const auto found = std::ranges::find(choices, word);
  // The position becomes the enumeration's value, so the two must change together: "middle" stands
  // second and gives 1.
  if (found != choices.end()) return static_cast<Choice>(found - choices.begin());
  std::string message = inQuotes(word) + " is none of";
  for (const std::string_view choice : choices) message.append(" ").append(choice);
  throw BadValue(message);
}

TextStyle readStyle(const Lineage& lineage) {
  const Element& element = *lineage.last().element;
  const auto inherited = [&](std::string_view name, const char* usual) {
    return lineage.inherited(name).value_or(usual);
  };
  const std::string weight = inherited("font-weight", "normal");
  TextStyle style;
  style.font = choose<TextStyle::Font>(inherited("data-font", "wenkai"), {"wenkai", "sans"});
  style.size = parseNumber(inherited("font-size", "16"));
  style.color = parseColor(inherited("fill", "black"));
  // Numeric weights are bold from 600 on, and a word that is no number counts as 0.
  style.bold = weight == "bold" || asNumber(weight).value_or(0) >= 600;
  style.letterSpacing = parseNumber(inherited("letter-spacing", "0"));
  style.align = choose<TextStyle::Align>(inherited("text-anchor", "start"), {"start", "middle", "end"});
  // Shares its enumeration with the line above, so "top" is the same value as "start".
  style.valign = choose<TextStyle::Align>(inherited("data-valign", "top"), {"top", "middle", "bottom"});
  // Read from the element alone, so a group around it cannot pass it on.
  style.grow = choose<TextStyle::Grow>(element.get("data-grow", "no"), {"no", "up", "down"});
  // These three keep the defaults of TextStyle when nothing sets them.
  if (const auto leading = lineage.inherited("data-leading")) style.leading = parseNumber(*leading);
  if (const auto padding = lineage.inherited("data-padding")) style.padding = parseNumber(*padding);
  if (const auto outline = lineage.inherited("data-outline")) style.outline = parseColor(*outline);
  return style;
}

}  // namespace

art::Field readField(const Lineage& lineage) {
  const Element& element = *lineage.last().element;
  const auto number = [&](std::string_view name) { return parseNumber(element.get(name, "0")); };
  const Rect box{number("x"), number("y"), number("width"), number("height")};
  // A missing attribute was read as 0, so a rectangle without a width or height ends here.
  if (element.tag != "rect" || box.empty()) throw BadValue("a text field is a <rect> with a width and a height");
  // For data-input only its presence counts, whatever its value.
  return {box, readStyle(lineage), element.get("data-text"), element.has("data-input")};
}

}  // namespace bake

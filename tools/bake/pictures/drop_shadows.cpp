/*
 * Replaces a feDropShadow in a filter by five steps: a blur, an offset, a flood and two
 * composites. The filter's steps pass in order into a rebuilt list, and a step that needs a name
 * is called after its position there, such as step-2.
 */
#include "drop_shadows.h"

namespace bake {
namespace {

/// What a step reads when it names nothing: the result of the step before it, which gets a name for that.
std::string latestResult(std::vector<Element>& steps) {
  if (steps.empty()) return "SourceGraphic";
  if (!steps.back().has("result")) steps.back().set("result", "step-" + std::to_string(steps.size()));
  return steps.back().get("result");
}

void appendShadow(const Element& shadow, std::vector<Element>& steps) {
  const std::string source = shadow.get("in", latestResult(steps));
  steps.push_back({"feGaussianBlur", {{"in", source}, {"stdDeviation", shadow.get("stdDeviation", "2")}}});
  // Names no input, so it reads the blur just before it.
  steps.push_back({"feOffset", {{"dx", shadow.get("dx", "2")}, {"dy", shadow.get("dy", "2")}}});
  const std::string outline = latestResult(steps);
  steps.push_back(
      {"feFlood",
       {{"flood-color", shadow.get("flood-color", "black")}, {"flood-opacity", shadow.get("flood-opacity", "1")}}});
  // Cuts the flood to the shape of the moved blur.
  steps.push_back({"feComposite", {{"in2", outline}, {"operator", "in"}}});
  const std::string shade = latestResult(steps);
  // Without an operator this is "over", which lays the source on top of its shade.
  steps.push_back({"feComposite", {{"in", source}, {"in2", shade}}});
  // Later steps know the shadow by this name, so the last of the five must carry it.
  if (shadow.has("result")) steps.back().set("result", shadow.get("result"));
}

}  // namespace

void spellOutDropShadows(Element& element) {
  if (element.tag != "filter") {
    for (Element& child : element.children) spellOutDropShadows(child);
    return;
  }
  for (Element& step : std::exchange(element.children, {})) {
    if (step.tag == "feDropShadow") {
      appendShadow(step, element.children);
    } else {
      element.children.push_back(std::move(step));
    }
  }
}

}  // namespace bake

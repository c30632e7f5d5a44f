/*
 * Flattens a node and what lies below it into a list of draw commands, back to front. The walk
 * passes transform, clip, tint and alpha down by value, so what one child changes does not reach
 * its siblings.
 */
#include <algorithm>

#include "stage/internals.h"

namespace merrowin {
namespace {

/// Less than this changes no pixel.
constexpr double kFaintest = 0.5 / 255;

/// What the nodes further out pass down.
struct Inherited {
  Matrix transform;
  Rect clip = kStageArea;
  Tint tint{};
  double alpha = 1;
};

Tint combined(const Tint& outer, const Tint& inner) {
  if (outer.flat) return outer;
  return {outer.red * inner.red, outer.green * inner.green, outer.blue * inner.blue, inner.flat};
}

void paintContent(const Node& node, const Inherited& state, DisplayList& list) {
  const auto draw = [&](auto content, const Rect& box) {
    if (!state.transform(box).overlaps(state.clip)) return;
    list.push_back({std::move(content), box, state.transform, state.clip, state.tint, state.alpha});
  };

  if (const auto* pointer = std::get_if<const art::Drawing*>(&node.content)) {
    const art::Drawing& drawing = **pointer;
    if (drawing.fill) draw(DrawCommand::Fill{*drawing.fill}, drawing.box);
    if (!drawing.file.empty()) draw(DrawCommand::Picture{drawing.file, drawing.opaque}, drawing.box);
  } else if (const auto* field = std::get_if<Node::Field>(&node.content)) {
    // While the entry is in this field, it supplies what is shown instead of the field's own runs.
    if (const TextEntry& entry = stage().internals().entry; entry.isIn(node)) {
      draw(entry.shown(field->style), field->box);
    } else if (!field->runs.empty() || field->style.background || field->style.border) {
      draw(DrawCommand::Text{field->runs, field->style}, field->box);
    }
  } else if (const auto* panel = std::get_if<Node::Panel>(&node.content)) {
    std::visit([&](const auto& content) { draw(content, panel->box); }, panel->content);
  } else if (const auto* still = std::get_if<DisplayList>(&node.content)) {
    // Frozen commands carry their own transform, clip, tint and alpha, so each is combined with
    // the state at this place in the tree.
    for (const DrawCommand& frozen : *still) {
      list.push_back({frozen.content, frozen.box, state.transform * frozen.transform,
                      state.clip.intersection(state.transform(frozen.clip)), combined(state.tint, frozen.tint),
                      state.alpha * frozen.alpha});
    }
  }
}

void paintNode(const Node& node, Inherited state, DisplayList& list) {
  state.alpha *= std::clamp(node.opacity(), 0.0, 1.0);
  // Alpha 0.04 inside 0.04 gives 0.0016, below the limit of about 0.00196, so the whole subtree is
  // dropped.
  if (!node.visible || state.alpha < kFaintest) return;
  state.transform = state.transform * node.matrix();
  state.tint = combined(state.tint, node.tint);
  // The clip is in the node's own coordinates and so needs the transform updated above.
  if (node.clip) state.clip = state.clip.intersection(state.transform(*node.clip));

  paintContent(node, state, list);
  for (const Node::Pointer& child : node.children()) paintNode(*child, state, list);
}

}  // namespace

// Starts from the parent's place on the stage but not its alpha, tint or clip, so a part inside a
// faded parent is painted as if the parent were not faded.
DisplayList paint(const Node& node) {
  DisplayList list;
  paintNode(node, {node.parent() ? node.parent()->stageMatrix() : Matrix()}, list);
  return list;
}

}  // namespace merrowin

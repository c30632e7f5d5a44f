/*
 * Reads and changes the field state held in a clip's node. On a missing field the setters do
 * nothing and the getters give empty values or 0, so callers need no check. Plain text is escaped
 * and then takes the same way as markup, which is stored beside the runs parsed from it; text()
 * joins those runs.
 */
#include "stage/node.h"

namespace merrowin {
namespace {

Node::Field* stateOf(const TextField& field) {
  return field ? std::get_if<Node::Field>(&field.node()->content) : nullptr;
}

}  // namespace

// A clip that is not a field becomes a missing one, so the methods below may dereference the state
// once `*this` holds.
TextField::TextField(const Clip& part) : Clip(part.isField() ? part : Clip()) {}

std::string TextField::text() const {
  std::string shown;
  if (const auto* state = stateOf(*this)) {
    for (const markup::Run& run : state->runs) shown += run.text;
  }
  return shown;
}

std::string TextField::html() const { return *this ? stateOf(*this)->html : ""; }

void TextField::setText(std::string_view text) const { setHtml(markup::escape(text)); }

void TextField::setHtml(std::string_view html) const {
  auto* state = stateOf(*this);
  // Markup equal to what is stored is not parsed again.
  if (!state || state->html == html) return;
  state->html = html;
  state->runs = markup::parse(state->html);
}

void TextField::setColor(Color color) const {
  if (auto* state = stateOf(*this)) state->style.color = color;
}

Color TextField::color() const { return *this ? stateOf(*this)->style.color : 0; }

void TextField::setBackground(std::optional<Color> color) const {
  if (auto* state = stateOf(*this)) state->style.background = color;
}

std::optional<Color> TextField::background() const { return *this ? stateOf(*this)->style.background : std::nullopt; }

void TextField::setBorder(std::optional<Color> color) const {
  if (auto* state = stateOf(*this)) state->style.border = color;
}

void TextField::setLetterSpacing(double spacing) const {
  if (auto* state = stateOf(*this)) state->style.letterSpacing = spacing;
}

void TextField::setMaxChars(int count) const {
  if (auto* state = stateOf(*this)) state->maxChars = count;
}

Listener TextField::onFocus(std::function<void(bool)> handler) const {
  return *this ? stateOf(*this)->focusChanged.connect(std::move(handler)) : Listener();
}

}  // namespace merrowin

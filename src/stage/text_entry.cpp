#include "stage/text_entry.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "stage/node.h"

namespace merrowin {
namespace {

constexpr double kBlinkMs = 1000;

Node::Field& stateOf(const TextField& field) { return std::get<Node::Field>(field.node()->content); }

bool isControl(char32_t character) { return character < 0x20 || (character >= 0x7F && character < 0xA0); }

}  // namespace

void TextEntry::focus(const TextField& field) {
  const TextField next = field && stateOf(field).input ? field : TextField();
  if (next == field_) return;
  composition_.clear();
  if (const TextField last = std::exchange(field_, next)) stateOf(last).focusChanged.emit(false);
  if (next) stateOf(next).focusChanged.emit(true);
  moveCaret(text::length(field_.text()));
}

void TextEntry::type(std::string_view text) {
  if (!field_.onStage()) return;
  composition_.clear();
  std::u32string content = text::decode(field_.text());
  std::u32string typed = text::decode(text);
  std::erase_if(typed, isControl);
  if (const auto limit = stateOf(field_).maxChars) {
    typed.resize(
        static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(*limit - std::ssize(content), 0, std::ssize(typed))));
  }
  const int position = caret();
  field_.setText(text::encode(content.insert(static_cast<std::size_t>(position), typed)));
  moveCaret(position + static_cast<int>(typed.size()));
}

void TextEntry::compose(std::string_view text, int caret) {
  if (!field_.onStage()) return;
  composition_ = text;
  compositionCaret_ = std::clamp(caret, 0, text::length(text));
}

void TextEntry::press(Key key) {
  // While it composes, the keys belong to the input method.
  if (!field_.onStage() || !composition_.empty()) return;
  switch (key) {
    case Key::Backspace: return erase(caret() - 1);
    case Key::Delete: return erase(caret());
    case Key::Left: return moveCaret(caret() - 1);
    case Key::Right: return moveCaret(caret() + 1);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(text::length(field_.text()));
    case Key::Paste: return type(platform().system.clipboard());
    case Key::Enter: return focus({});
  }
}

DrawCommand::Text TextEntry::shown(const TextStyle& style) const {
  std::u32string content = text::decode(field_.text());
  content.insert(static_cast<std::size_t>(caret()), text::decode(composition_));
  const DrawCommand::Text::Editing editing{
      .caret = caret() + (composition_.empty() ? 0 : compositionCaret_),
      .caretShown = std::fmod(stage().now() - caretMovedAt_, kBlinkMs) < kBlinkMs / 2,
      .compositionStart = caret(),
      .compositionLength = text::length(composition_)};
  return {{markup::Run{text::encode(content)}}, style, editing};
}

int TextEntry::caret() const { return std::clamp(caret_, 0, text::length(field_.text())); }

void TextEntry::moveCaret(int position) {
  caret_ = position;
  caretMovedAt_ = stage().now();
}

void TextEntry::erase(int position) {
  if (position < 0) return;
  field_.setText(text::encode(text::decode(field_.text()).erase(static_cast<std::size_t>(position), 1)));
  moveCaret(position);
}

}  // namespace merrowin

/*
 * Edits the text of one focused input field. Typed text, pastes and keys change the field itself,
 * while a composition is kept apart and merged in only by shown(), until type() clears it and puts
 * in the committed text. Positions count characters, not code points, so edits decode the text,
 * find the character bounds, change it and encode it again. Each edit ends in moveCaret(), which
 * also restarts the blinking.
 */
#include "stage/text_entry.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "stage/node.h"

namespace merrowin {
namespace {

constexpr double kBlinkMs = 1000;

Node::Field& stateOf(const TextField& field) { return std::get<Node::Field>(field.node()->content); }

/// The text with `typed` put in before the character at `position`.
std::u32string inserted(std::u32string_view content, int position, std::u32string_view typed) {
  // `position` may equal the number of characters, as the bounds also hold the end of the text;
  // at() throws beyond that.
  const std::size_t at = text::characterBounds(content).at(static_cast<std::size_t>(position));
  std::u32string result(content.substr(0, at));
  result += typed;
  result += content.substr(at);
  return result;
}

}  // namespace

void TextEntry::focus(const TextField& field) {
  const TextField next = field && stateOf(field).input ? field : TextField();
  if (next == field_) return;
  composition_.clear();
  // The exchange comes before the signals, so handlers already find the new field in place.
  if (const TextField last = std::exchange(field_, next)) stateOf(last).focusChanged.emit(false);
  if (next) stateOf(next).focusChanged.emit(true);
  moveCaret(text::length(field_.text()));
}

void TextEntry::type(std::string_view text) {
  if (!field_.onStage()) return;
  composition_.clear();
  const std::u32string content = text::decode(field_.text());
  const std::u32string typed = text::decode(text::withoutControls(text));
  const std::vector<std::size_t> bounds = text::characterBounds(typed);
  const int position = caret();
  // As much of what was typed as fits, cut between its characters: a long paste leaves its beginning.
  const auto withFirst = [&](std::size_t count) {
    return inserted(content, position, std::u32string_view(typed).substr(0, bounds[count]));
  };
  std::size_t count = bounds.size() - 1;
  if (const auto limit = stateOf(field_).maxChars) {
    const auto fits = [&](std::size_t some) { return text::length(withFirst(some)) <= *limit; };
    // A first guess only: with a limit of 10 and 8 characters present it is 2. The loops then
    // measure the joined text, because characters can merge where the pieces meet.
    count = std::min(count, static_cast<std::size_t>(std::max(*limit - text::length(content), 0)));
    while (count + 1 < bounds.size() && fits(count + 1)) ++count;
    while (count > 0 && !fits(count)) --count;
  }
  const std::u32string result = withFirst(count);
  field_.setText(text::encode(result));
  // An offset in code points; the number of characters before it becomes the new caret.
  const std::size_t typedEnd = text::characterBounds(content).at(static_cast<std::size_t>(position)) + bounds[count];
  moveCaret(text::length(std::u32string_view(result).substr(0, typedEnd)));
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
    // At caret 0 this passes -1, which erase() ignores.
    case Key::Backspace: return erase(caret() - 1);
    case Key::Delete: return erase(caret());
    // This may store -1 or, for Right, one past the end; caret() clamps when it is read.
    case Key::Left: return moveCaret(caret() - 1);
    case Key::Right: return moveCaret(caret() + 1);
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(text::length(field_.text()));
    case Key::Paste: return type(platform().system.clipboard());
    case Key::Enter: return focus({});
  }
}

DrawCommand::Text TextEntry::shown(const TextStyle& style) const {
  const std::u32string content = inserted(text::decode(field_.text()), caret(), text::decode(composition_));
  // The caret shows for the first 500 ms of each 1000 since it moved: 1300 ms leaves 300 and shows
  // it, 1700 ms leaves 700 and hides it.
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
  const std::u32string content = text::decode(field_.text());
  const std::vector<std::size_t> bounds = text::characterBounds(content);
  // Delete at the end of the text fails this test, so nothing is removed.
  if (const auto next = static_cast<std::size_t>(position) + 1; next < bounds.size()) {
    field_.setText(text::encode(std::u32string(content).erase(bounds[next - 1], bounds[next] - bounds[next - 1])));
  }
  moveCaret(position);
}

}  // namespace merrowin

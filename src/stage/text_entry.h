#pragma once

#include <string>

#include "stage/stage.h"

namespace merrowin {

/// The field that has the keyboard, its caret, and what the input method is composing in it.
class TextEntry {
 public:
  void focus(const TextField& field);
  bool isIn(const Node& node) const { return field_.node() == &node; }

  void type(std::string_view text);
  void compose(std::string_view text, int caret);
  void press(Key key);

  /// The field's text as it is shown while typing: with the composition at the caret.
  DrawCommand::Text shown(const TextStyle& style) const;

 private:
  /// The game may have changed the text since the caret last moved.
  int caret() const;
  void moveCaret(int position);
  void erase(int position);

  TextField field_;
  int caret_ = 0;
  double caretMovedAt_ = 0;
  std::string composition_;
  int compositionCaret_ = 0;
};

}  // namespace merrowin

#pragma once

#include <string>
#include <vector>

#include "platform/sdl/fonts.h"

namespace merrowin::sdl {

/// Where each character of a field stands, in the field's coordinates.
struct TextLayout {
  /// One character as a reader sees it, though it take several code points: a flag, a letter with its accents.
  struct Letter {
    std::u32string character;
    Fonts::Face face;
    Color color = 0;
    double size = 0;
    double advance = 0;
    /// The start of its baseline.
    Point pen{};
    /// Hebrew or Arabic, read from right to left within its line.
    bool rightToLeft = false;
  };

  /// One for each character, line feeds included, in the order they were written. Arabic letters stand in the form
  /// that joins them to their neighbours, and brackets within right-to-left writing are mirrored.
  std::vector<Letter> letters;
  /// Where a further character would stand.
  Point end;
  /// The field's box, grown if it may grow and had to.
  Rect box;
  /// Below 1 when the text had to shrink to fit.
  double shrink = 1;
};

/// Wraps by the rules of Chinese text: no line begins with closing punctuation or ends with opening punctuation. Within
/// a line, Hebrew and Arabic read from right to left, as the Unicode bidirectional algorithm orders them.
TextLayout layOut(const DrawCommand::Text& text, const Rect& box, Fonts& fonts);

/// Draws the text with its background, border and caret. `toPixels` only scales and moves.
void drawText(const DrawCommand::Text& text, const TextLayout& layout, const Matrix& toPixels, Fonts& fonts,
              Image& target);

}  // namespace merrowin::sdl

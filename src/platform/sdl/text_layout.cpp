#include "platform/sdl/text_layout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "core/text.h"
#include "platform/sdl/unicode.h"

namespace merrowin::sdl {
namespace {

using Letter = TextLayout::Letter;
using Align = TextStyle::Align;

/// The baseline lies this far below the middle of a Chinese character, as a fraction of its size.
constexpr double kBaseline = 0.36;
constexpr double kShrinkStep = 0.94;
constexpr double kSmallest = 0.4;
constexpr double kSlack = 0.01;

struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
  /// Without the blanks at its end.
  double width = 0;
  double size = 0;
};

double share(Align align) { return align == Align::Start ? 0 : align == Align::Middle ? 0.5 : 1; }

bool isBlank(const Letter& letter) { return letter.character == U" " || letter.character == U"\n"; }

/// Marks that join, select or steer the characters around them and have no shape of their own: a zero-width joiner
/// inside an emoji, a variation selector after one, a direction mark.
bool isInvisible(char32_t character) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
      {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
  return character < U' ' || std::ranges::any_of(kRanges, [character](const auto& range) {
           return character >= range.first && character <= range.second;
         });
}

/// What a font is asked to draw of a character: nothing of one that only steers or joins, and the whole of the rest,
/// whose joiners and selectors tell the font which of its glyphs to take.
std::u32string_view drawnPart(std::u32string_view character) {
  return std::ranges::all_of(character, [](char32_t each) { return isInvisible(each); }) ? U"" : character;
}

std::vector<Letter> lettersOf(const DrawCommand::Text& text) {
  std::vector<Letter> letters;
  for (const markup::Run& run : text.runs) {
    const Fonts::Face face{text.style.font, text.style.bold || run.bold};
    const double size = run.size.value_or(text.style.size);
    const std::u32string characters = text::decode(run.text);
    std::size_t at = 0;
    for (const std::size_t codePoints : characterSizes(characters)) {
      letters.push_back({characters.substr(at, codePoints), face, run.color.value_or(text.style.color), size});
      at += codePoints;
    }
  }
  return letters;
}

/// The embedding level of each letter, when the text holds anything written from right to left.
struct Directions {
  std::vector<FriBidiLevel> levels;
};

/// Joins Arabic letters into the forms that fonts draw, mirrors brackets within right-to-left writing, and finds the
/// level of each letter, all within a paragraph that reads from left to right like the rest of the game.
std::optional<Directions> shape(std::vector<Letter>& letters) {
  std::vector<FriBidiChar> characters;
  for (const Letter& letter : letters)
    characters.insert(characters.end(), letter.character.begin(), letter.character.end());
  if (std::ranges::none_of(characters, [](FriBidiChar each) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(each)); }))
    return std::nullopt;

  const auto length = static_cast<FriBidiStrIndex>(characters.size());
  std::vector<FriBidiCharType> types(characters.size());
  std::vector<FriBidiLevel> levels(characters.size());
  std::vector<FriBidiBracketType> brackets(characters.size());
  std::vector<FriBidiArabicProp> joining(characters.size());
  fribidi_get_bidi_types(characters.data(), length, types.data());
  fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
  FriBidiParType paragraph = FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &paragraph, levels.data()) == 0) {
    return std::nullopt;
  }
  fribidi_get_joining_types(characters.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(), characters.data());
  // A character takes the level of its first code point: its marks go where it goes.
  Directions directions;
  std::size_t at = 0;
  for (Letter& letter : letters) {
    directions.levels.push_back(levels[at]);
    letter.rightToLeft = FRIBIDI_LEVEL_IS_RTL(levels[at]);
    for (char32_t& each : letter.character) each = characters[at++];
  }
  return directions;
}

void measure(std::vector<Letter>& letters, const TextStyle& style, Fonts& fonts) {
  for (Letter& letter : letters) {
    const std::u32string_view drawn = drawnPart(letter.character);
    if (drawn.empty()) continue;
    letter.advance = fonts.advance(letter.face, drawn) * letter.size + style.letterSpacing;
  }
}

/// For each letter, whether a line may end after it.
std::vector<bool> breakChances(const std::vector<Letter>& letters) {
  std::u32string characters;
  for (const Letter& letter : letters) characters += letter.character;
  const std::vector<bool> ends = lineEnds(characters);
  std::vector<bool> chances;
  std::size_t at = 0;
  for (const Letter& letter : letters) {
    at += letter.character.size();
    chances.push_back(ends[at - 1]);
  }
  return chances;
}

std::vector<Line> wrap(const std::vector<Letter>& letters, const std::vector<bool>& chances, double room,
                       double spacing) {
  std::vector<Line> lines;
  for (std::size_t first = 0; first < letters.size(); first = lines.back().end) {
    Line line{first, first};
    std::optional<Line> toLastChance;
    double pen = 0;
    while (line.end < letters.size()) {
      const Letter& letter = letters[line.end];
      pen += letter.advance;
      if (!isBlank(letter)) {
        if (pen - spacing > room + kSlack && line.end > first) {
          line = toLastChance.value_or(line);
          break;
        }
        line.width = pen - spacing;
      }
      line.size = std::max(line.size, letter.size);
      const bool mayEnd = chances[line.end++];
      if (letter.character == U"\n") break;
      if (mayEnd) toLastChance = line;
    }
    lines.push_back(line);
  }
  return lines;
}

/// The letters of the line from left to right: each stretch at a level or above it turns round, from the highest
/// level down to the first that reads from right to left, as the bidirectional algorithm orders a line.
std::vector<std::size_t> visualOrder(const Line& line, const std::vector<Letter>& letters,
                                     const std::optional<Directions>& directions) {
  std::vector<std::size_t> order(line.end - line.first);
  std::iota(order.begin(), order.end(), line.first);
  if (!directions || order.empty()) return order;
  const auto first = directions->levels.begin() + static_cast<std::ptrdiff_t>(line.first);
  std::vector<FriBidiLevel> levels(first, first + std::ssize(order));
  // The blanks that end a line stand in the game's own direction.
  for (std::size_t i = levels.size(); i-- > 0 && isBlank(letters[line.first + i]);) levels[i] = 0;
  for (FriBidiLevel level = std::ranges::max(levels); level >= 1; --level) {
    for (std::size_t start = 0; start < levels.size();) {
      if (levels[start] < level) {
        ++start;
        continue;
      }
      std::size_t end = start;
      while (end < levels.size() && levels[end] >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                   order.begin() + static_cast<std::ptrdiff_t>(end));
      std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(start),
                   levels.begin() + static_cast<std::ptrdiff_t>(end));
      start = end;
    }
  }
  return order;
}

double heightOf(const std::vector<Line>& lines, double leading) {
  double height = 0;
  for (const Line& line : lines) height += line.size * leading;
  return height;
}

void fill(Image& target, const Rect& pixels, Color color) {
  const auto snap = [](double value) { return static_cast<int>(std::lround(value)); };
  const SDL_Rect area{snap(pixels.x), snap(pixels.y), std::max(snap(pixels.right()) - snap(pixels.x), 1),
                      std::max(snap(pixels.bottom()) - snap(pixels.y), 1)};
  SDL_FillRect(target.surface(), &area, 0xFF000000 | color);
}

/// In `color`, or in the glyph's own colours where it has them.
void stamp(Image& target, const Fonts::Glyph& glyph, Point pen, Color color, bool ownColours = false) {
  if (!glyph.image) return;
  const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
  const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
  for (int y = 0; y < glyph.image.height(); ++y) {
    int x = left;
    for (const std::uint32_t pixel : glyph.image.row(y)) {
      if (const unsigned alpha = pixel >> 24; alpha > 0)
        target.blend(x, top + y, ownColours ? pixel & 0xFFFFFF : color, alpha);
      ++x;
    }
  }
}

void drawBorder(const Rect& box, Color color, const Matrix& toPixels, Image& target) {
  for (const Rect& side : {Rect{box.x, box.y, box.width, 1}, Rect{box.x, box.bottom() - 1, box.width, 1},
                           Rect{box.x, box.y, 1, box.height}, Rect{box.right() - 1, box.y, 1, box.height}}) {
    fill(target, toPixels(side), color);
  }
}

void drawEditing(const DrawCommand::Text& text, const TextLayout& layout, const Matrix& toPixels, Image& target) {
  // Before a letter read from right to left is at its right.
  const auto penAt = [&](int position) {
    if (position >= std::ssize(layout.letters)) return layout.end;
    const Letter& letter = layout.letters[static_cast<std::size_t>(position)];
    return letter.rightToLeft ? letter.pen + Point{letter.advance, 0} : letter.pen;
  };
  const auto& editing = *text.editing;
  const double size = text.style.size * layout.shrink;
  const Point start = penAt(editing.compositionStart);
  const double width = penAt(editing.compositionStart + editing.compositionLength).x - start.x;
  if (width > 0) fill(target, toPixels(Rect{start.x, start.y + 0.2 * size, width, 1}), text.style.color);
  const Point caret = penAt(editing.caret);
  if (editing.caretShown)
    fill(target, toPixels(Rect{caret.x, caret.y - 0.9 * size, 1.2, 1.1 * size}), text.style.color);
}

}  // namespace

TextLayout layOut(const DrawCommand::Text& text, const Rect& box, Fonts& fonts) {
  const TextStyle& style = text.style;
  TextLayout layout{lettersOf(text), {}, box};
  auto directions = shape(layout.letters);
  measure(layout.letters, style, fonts);
  const std::vector<bool> chances = breakChances(layout.letters);
  const double room = box.width - 2 * style.padding;

  std::vector<Line> lines;
  double height = 0;
  for (;; layout.shrink *= kShrinkStep) {
    lines = wrap(layout.letters, chances, room / layout.shrink, style.letterSpacing);
    height = heightOf(lines, style.leading) * layout.shrink;
    const bool fits = lines.size() <= 1 || height <= box.height - style.padding + kSlack;
    if (fits || style.grow != TextStyle::Grow::No || layout.shrink < kSmallest) break;
  }
  if (lines.empty()) {
    lines.push_back({.size = style.size});
    height = heightOf(lines, style.leading);
  }
  if (style.grow != TextStyle::Grow::No) layout.box.height = std::max(box.height, height + style.padding);
  if (style.grow == TextStyle::Grow::Up) layout.box.y = box.bottom() - layout.box.height;

  double top = layout.box.y + style.padding / 2 + (layout.box.height - style.padding - height) * share(style.valign);
  for (const Line& line : lines) {
    const double size = line.size * layout.shrink;
    Point pen{box.x + style.padding + (room - line.width * layout.shrink) * share(style.align),
              top + size * (style.leading / 2 + kBaseline)};
    for (const std::size_t i : visualOrder(line, layout.letters, directions)) {
      Letter& letter = layout.letters[i];
      letter.size *= layout.shrink;
      letter.advance *= layout.shrink;
      letter.pen = pen;
      pen.x += letter.advance;
    }
    layout.end = pen;
    top += size * style.leading;
  }
  return layout;
}

void drawText(const DrawCommand::Text& text, const TextLayout& layout, const Matrix& toPixels, Fonts& fonts,
              Image& target) {
  const TextStyle& style = text.style;
  target.flatten(style.outline.value_or(style.color));
  if (style.background) fill(target, toPixels(layout.box), *style.background);
  if (style.border) drawBorder(layout.box, *style.border, toPixels, target);

  const auto eachGlyph = [&](auto draw) {
    for (const Letter& letter : layout.letters) {
      const std::u32string_view drawn = drawnPart(letter.character);
      if (drawn.empty() || drawn == U" ") continue;
      draw(letter, fonts.glyph(letter.face, drawn, letter.size * toPixels.a), toPixels(letter.pen));
    }
  };
  if (style.outline) {
    const double reach = std::max(toPixels.a, 1.0);
    eachGlyph([&](const Letter&, const Fonts::Glyph& glyph, Point pen) {
      for (int eighth = 0; eighth < 8; ++eighth) {
        const double angle = eighth * std::numbers::pi / 4;
        const Point offset{std::round(reach * std::cos(angle)), std::round(reach * std::sin(angle))};
        stamp(target, glyph, pen + offset, *style.outline);
      }
    });
  }
  eachGlyph([&](const Letter& letter, const Fonts::Glyph& glyph, Point pen) {
    stamp(target, glyph, pen, letter.color, glyph.coloured);
  });
  if (text.editing) drawEditing(text, layout, toPixels, target);
}

}  // namespace merrowin::sdl

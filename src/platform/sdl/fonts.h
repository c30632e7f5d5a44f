#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/display_list.h"
#include "platform/sdl/image.h"

namespace merrowin::sdl {

/// The game's two typefaces, each standing in for what the other lacks, and for what both lack (a player's name in
/// Hebrew, Arabic or with an emoji) whichever installed font has it.
class Fonts {
 public:
  struct Face {
    TextStyle::Font font = TextStyle::Font::WenKai;
    bool bold = false;

    auto operator<=>(const Face&) const = default;
  };
  struct Glyph {
    /// White, with the glyph in its alpha. Missing for a blank.
    Image image;
    /// From the pen on the baseline to the image's top left corner.
    int left = 0;
    int top = 0;
    /// A picture in its own colours, not the text's: an emoji that only a colour font has.
    bool coloured = false;
  };

  /// Throws when a typeface is not installed.
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  /// Of one character as a reader sees it: a flag, a family of joined emoji or a letter with its marks is one glyph.
  /// As a fraction of the size, so that a text wraps alike in every window.
  double advance(Face face, std::u32string_view character);
  /// Good until the next call.
  const Glyph& glyph(Face face, std::u32string_view character, double pixelSize);

  /// Finds and opens the other installed fonts on a thread of their own, so that the first name that needs one does
  /// not hold up its frame. Once is enough; a text that needs them sooner waits for them.
  void prepareOthers();

 private:
  class File;
  class Others;

  File& fileFor(Face face, std::u32string_view character);
  Others& others();

  std::map<Face, std::unique_ptr<File>> files_;
  /// Asked only once a text needs them, or once they are prepared.
  std::unique_ptr<Others> others_;
  std::future<std::unique_ptr<Others>> preparing_;
  std::map<std::pair<Face, std::u32string>, double> advances_;
  std::map<std::tuple<Face, std::u32string, int>, Glyph> glyphs_;
  std::size_t glyphBytes_ = 0;
};

}  // namespace merrowin::sdl

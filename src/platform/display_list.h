#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/geometry.h"
#include "core/markup.h"
#include "core/value.h"

namespace merrowin {

inline constexpr Rect kStageArea{0, 0, 850, 500};

/// How the colours of a part are changed when it is drawn.
struct Tint {
  double red = 1, green = 1, blue = 1;
  /// Fills the shape with this one colour, keeping its transparency; the factors apply after it.
  std::optional<Color> flat{};

  bool operator==(const Tint&) const = default;
};

struct TextStyle {
  enum class Font : std::uint8_t { WenKai, Sans };
  enum class Align : std::uint8_t { Start, Middle, End };
  enum class Grow : std::uint8_t { No, Up, Down };

  Font font = Font::WenKai;
  double size = 16;
  Color color = 0x000000;
  bool bold = false;
  double letterSpacing = 0;
  double leading = 1.3;
  double padding = 0;
  Align align = Align::Start;
  Align valign = Align::Start;
  Grow grow = Grow::No;
  std::optional<Color> outline{};
  std::optional<Color> background{};
  std::optional<Color> border{};

  bool operator==(const TextStyle&) const = default;
};

/// One thing to draw, stretched over `box`.
struct DrawCommand {
  struct Picture {
    /// A baked file, relative to the data folder. It lives as long as the library.
    std::string_view file;
    bool opaque = false;
    bool operator==(const Picture&) const = default;
  };
  struct Photo {
    Bytes jpeg;
    bool operator==(const Photo&) const = default;
  };
  struct Fill {
    Color color = 0;
    bool operator==(const Fill&) const = default;
  };
  struct Text {
    /// Character positions in a field that is being typed into.
    struct Editing {
      int caret = 0;
      bool caretShown = true;
      int compositionStart = 0;
      int compositionLength = 0;
      bool operator==(const Editing&) const = default;
    };
    std::vector<markup::Run> runs;
    TextStyle style;
    std::optional<Editing> editing{};
    bool operator==(const Text&) const = default;
  };

  std::variant<Picture, Photo, Fill, Text> content;
  Rect box;
  /// From the box's coordinates to the stage's.
  Matrix transform;
  /// In stage coordinates.
  Rect clip;
  Tint tint;
  /// Above 0 and at most 1.
  double alpha = 1;

  bool operator==(const DrawCommand&) const = default;
};

/// A whole frame, from back to front.
using DisplayList = std::vector<DrawCommand>;

}  // namespace merrowin

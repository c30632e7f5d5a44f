#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display_list.h"

/// The clip table: what the bake makes of an art file, and what the stage builds clips from.
namespace merrowin::art {

/// Inclusive ranges of frames. No range at all means every frame.
struct FrameSet {
  std::vector<std::pair<int, int>> ranges;

  bool contains(int frame) const;
};

/// One bit for each cell of a grid laid over a drawing's box, row by row, lowest bit first, rows not padded.
struct HitMask {
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> bits;

  bool at(int column, int row) const;
};

struct Drawing {
  /// Where the picture and the mask lie, in the coordinates of the child.
  Rect box;
  /// The box around the shape alone, without glow and shadow; empty when the drawing has no shape.
  Rect shapeBox;
  /// Without one, the shape is the whole of `shapeBox`.
  std::optional<HitMask> mask{};
  /// The baked picture, relative to the data folder. Empty for a plain fill and for an undrawn hit area.
  std::string file{};
  bool opaque = false;
  std::optional<Color> fill{};
};

struct Field {
  Rect box;
  TextStyle style;
  std::string text{};
  bool input = false;
};

/// A clip drawn in the same file, by its place in `Symbol::timelines`.
struct InlineClip {
  int timeline = 0;
};

struct Instance {
  std::string symbol;
};

/// Moves a child by the frame of the clip that holds it. A track without keys leaves its value alone.
struct Tween {
  enum Track { X, Y, Rotation, ScaleX, ScaleY, Alpha, TrackCount };
  struct Key {
    int frame = 1;
    double value = 0;
    bool ease = false;
  };
  /// Each in the order of its frames.
  std::array<std::vector<Key>, TrackCount> tracks;

  double valueAt(Track track, int frame, double withoutKeys) const;
};

struct Property {
  std::string key;
  std::string value;
  FrameSet frames{};
};

enum class Mouse : std::uint8_t { Children, Self, None };

/// One child of a clip, with the frames it stands in.
struct Child {
  std::variant<Drawing, Field, InlineClip, Instance> content;
  /// Empty for scenery. A named child is never a bare `Drawing`.
  std::string name{};
  FrameSet frames{};
  Matrix transform{};
  double alpha = 1;
  bool visible = true;
  Mouse mouse = Mouse::Children;
  int startFrame = 1;
  /// An instance may play although its symbol stands still.
  bool plays = false;
  /// In the child's own coordinates.
  std::optional<Rect> clip{};
  std::optional<Tween> tween{};
  /// These go before the properties and the class of the child's own timeline.
  std::vector<Property> properties{};
  std::string className{};
};

struct Timeline {
  int frameCount = 1;
  /// From back to front.
  std::vector<Child> children;
  std::vector<std::pair<std::string, int>> labels{};
  std::vector<int> stops{};
  bool plays = false;
  /// From the root of a file: `data-mouse`, `data-clip`, `data-class`. An instance's own setting goes first.
  Mouse mouse = Mouse::Children;
  std::optional<Rect> clip{};
  std::string className{};
  std::vector<Property> properties{};
};

struct Symbol {
  Rect viewBox;
  /// The first is the symbol's own.
  std::vector<Timeline> timelines;
};

}  // namespace merrowin::art

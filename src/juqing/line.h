#pragma once

#include <array>
#include <string_view>

#include "core/value.h"

namespace merrowin {

/// Where the game stands in the story, and the endings and achievements there are.
class Line {
 public:
  static constexpr int kPrologue = 0;
  static constexpr int kWarehouseRoute = 3;
  static constexpr int kRouteCount = 6;
  /// The part of the story that every route of this chapter plays in.
  static constexpr int kChapterPart = 2;

  /// What follows an ending.
  enum EndingClass { kChapterEnd = 1, kSideEnd = 2, kBadEnd = 3, kUnscored = 4 };
  struct Ending {
    /// Points of the gallery's completion figure; only class 1 has its own.
    int weight = 0;
    std::string_view name;
    EndingClass kind = kUnscored;
    /// The score adds twice this.
    double bonus = 0;
  };
  static constexpr int kEndingCount = 30;
  static const std::array<Ending, kEndingCount> ending;
  static constexpr std::array<std::string_view, 2> collection{"作曲家", "除恶人"};

  /// The route: that of protagonist n is n.
  static inline int index = kPrologue;
  static inline int part = 0;
  /// The row of `ending` reached in this game, or -1.
  static inline int now_ending = -1;
  /// Asks the next scene that saves for a chapter-start save as well.
  static inline bool lineChange = false;
  static inline Value arr = Value::emptyList();

  /// Back to the prologue, with no ending reached.
  static void reset();
};

}  // namespace merrowin

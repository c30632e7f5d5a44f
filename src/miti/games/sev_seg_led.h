#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "stage/clip.h"

namespace merrowin {

/// One seven-segment digit. Segments 0 to 6 are a to g: clockwise from the top, and the middle one last.
class sev_seg_led {
 public:
  using Segments = std::initializer_list<int>;

  /// A segment that does not exist is ignored, here and in the lists.
  void on_single(int segment) { set(segment, true); }
  void off_single(int segment) { set(segment, false); }
  void on(Segments segments);
  void off(Segments segments);
  /// Lights these and no others.
  void set_led(Segments segments);
  void on_all() { status.fill(true); }
  void off_all() { status.fill(false); }
  /// These two change nothing when asked for what seven segments cannot show.
  void set_number(int digit);
  void set_char(std::string_view text);

  /// Paints the children `C1` to `C7` of a digit clip: red for colour 0, otherwise green.
  void display(const Clip& digit, int colour) const;

  std::array<bool, 7> status{};

 private:
  void set(int segment, bool lit);
  void light(std::string_view letters);
};

}  // namespace merrowin

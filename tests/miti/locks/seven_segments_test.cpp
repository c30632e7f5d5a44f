/*
 * Checks a seven-segment digit in two forms, as a bare status array and as bars painted on the
 * lamp panel. Both tests boil a whole digit down to a short string, either the letters of its lit
 * segments or one character for the frame and tint of a bar, so a mismatch shows which segment
 * differs.
 */
#include <gtest/gtest.h>

#include "miti/games/sev_seg_led.h"
#include "support/puzzle_test.h"

namespace merrowin {
namespace {

/// The lit segments, a to g.
std::string lit(const sev_seg_led& digit) {
  std::string segments;
  for (int segment = 0; segment < 7; ++segment) {
    if (digit.status[segment]) segments += static_cast<char>('a' + segment);
  }
  return segments;
}

TEST(SevenSegments, WhatCannotBeShownChangesNothing) {
  sev_seg_led digit;
  digit.set_number(7);
  // The unary plus turns a captureless lambda into a plain function pointer, which gives the list
  // the single element type it needs.
  for (const auto change : {+[](sev_seg_led& d) { d.set_number(10); }, +[](sev_seg_led& d) { d.set_number(-1); },
                            +[](sev_seg_led& d) { d.set_char(" "); }, +[](sev_seg_led& d) { d.set_char("a"); },
                            +[](sev_seg_led& d) { d.set_char(""); }, +[](sev_seg_led& d) { d.on_single(7); }}) {
    change(digit);
    EXPECT_EQ(lit(digit), "abc");
  }
  digit.set_char("T");
  EXPECT_EQ(lit(digit), "defg") << "a pattern replaces the last";
  digit.set_led({});
  EXPECT_EQ(lit(digit), "");
}

TEST_F(PuzzleTest, TheLampPanelPaintsItsDigitsRedUntilSolvedAndThenGreen) {
  standBefore(95, 115, 1);
  open();
  const auto colours = [this] {
    std::string painted;
    for (int segment = 1; segment <= 7; ++segment) {
      const Clip bar = player.find("mc.r.m95.seg0.C" + std::to_string(segment));
      // A dash is an unlit bar on frame 1, a question mark an unlit bar that still holds a tint.
      painted += bar.frame() == 1 ? (bar.flatTint() ? '?' : '-') : bar.flatTint() == 0xFF0000 ? 'r' : 'g';
    }
    return painted;
  };
  EXPECT_EQ(colours(), "-------");
  puzzle().zt = 1;
  puzzle().re = {8, 2, 1};
  puzzle().showMiti();
  EXPECT_EQ(colours(), "ggggggg");
  // The first entry drives seg0: 8 lit all seven bars, while 1 leaves b and c, the second and
  // third.
  puzzle().re = {1, 2, 3};
  puzzle().showMiti();
  EXPECT_EQ(colours(), "-gg----") << "a segment put out keeps no tint";

  sev_seg_led eight;
  eight.set_number(8);
  for (const auto& [colour, painted] : {std::pair{0, "rrrrrrr"}, {2, "ggggggg"}}) {
    eight.display(player.find("mc.r.m95.seg0"), colour);
    EXPECT_EQ(colours(), painted) << "colour " << colour;
  }
}

}  // namespace
}  // namespace merrowin

#include <gmock/gmock.h>

#include "bake/studio.h"

namespace merrowin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The outer group shifts by (10, 20) and the door by 5 more, giving (15, 20). The quarter turn
// lays the 10 by 4 knob over x 11 to 15 and y 20 to 30, so (13, 28) hits it; (18, 22) would hit
// only if the turn were lost. The knob answers although its door is hidden, so hit() does not
// depend on visibility. The text takes its colour from the group, with #c84 widened to cc8844.
TEST(BakedStructure, PartsStandWhereTheirGroupsPutThem) {
  Studio studio;
  studio.draw("lamp", "<rect data-frame='1' width='4' height='4'/><rect data-frame='2' width='8' height='8'/>");
  studio.draw("a", R"svg(
    <g transform="translate(10 20)" font-size="9" fill="#c84">
      <g data-name="door" transform="translate(5) rotate(90)" opacity=".5" data-hidden="" data-to="3">
        <rect data-name="knob" width="10" height="4"/>
      </g>
      <rect data-name="t" data-text="开" width="30" height="12"/>
      <g data-name="lamp" data-symbol="lamp" data-start="2"/>
      <g data-name="flicker" data-symbol="lamp" data-play=""/>
    </g>)svg");
  const Clip a = studio.open("a");

  EXPECT_EQ(a["door"].position(), (Point{15, 20}));
  EXPECT_EQ(a["door"].alpha(), 0.5);
  EXPECT_FALSE(a["door"].visible());
  EXPECT_EQ(a["door"].property("to"), "3");
  EXPECT_TRUE(a["door.knob"].hit({13, 28}));
  EXPECT_FALSE(a["door.knob"].hit({18, 22}));
  EXPECT_EQ(a.field("t").text(), "开");
  EXPECT_EQ(a.field("t").color(), 0xcc8844U);
  // The lamp starts on frame 2 and stays there, so its bounds are those of the 8 by 8 square.
  EXPECT_EQ(a["lamp"].bounds(), (Rect{10, 20, 8, 8}));
  EXPECT_FALSE(a["lamp"].playing());
  EXPECT_TRUE(a["flicker"].playing());
}

// The group exists from frame 2 on, and its parts cannot exceed that: "1 4" leaves the late part
// frame 4 alone. The root label "end:5" is what stretches the symbol to five frames. A label
// belongs to the frame where it starts, while the property holds for as long as the group does.
TEST(BakedStructure, FramesNarrowThroughGroupsAndCarryLabelsAndProperties) {
  Studio studio;
  studio.draw("a", R"svg(
    <g data-frame="2-" data-label="open" data-arrows="3:1">
      <rect data-name="always" width="9" height="9"/>
      <rect data-name="late" data-frame="1 4" width="9" height="9"/>
    </g>)svg",
              "data-labels='end:5'");
  const Clip a = studio.open("a");

  std::vector<std::string> frames;
  // Frames count from 1. Each row is the label, the arrows property and then the names of the
  // children, so an empty frame gives just ",".
  for (int frame = 1; frame <= a.frameCount(); ++frame) {
    a.gotoAndStop(frame);
    frames.push_back(a.label() + "," + a.property("arrows").value_or(""));
    for (const Clip& child : a.children()) frames.back() += "," + child.name();
  }
  EXPECT_THAT(frames, ElementsAre(",", "open,3:1,always", ",3:1,always", ",3:1,always,late", "end,3:1,always"));
}

// Neither tween may be lost when the unnamed group is dissolved into its parts. Halfway, the
// group's alpha of 0.5 multiplies the hand's own 0.5 to give 0.25. At frame 3 the tweened x of 10
// adds to the translation of 20, and the quarter turn points those 30 units down from (50, 50) to
// (50, 80).
TEST(BakedStructure, ATweenOnAGroupMovesThePartsInsideIt) {
  Studio studio;
  studio.draw("a", R"svg(
    <g transform="translate(50 50)" data-tween="1: rotation=0 alpha=1; 3: rotation=90 alpha=0">
      <rect data-name="hand" transform="translate(20)" opacity=".5" width="2" height="2" data-tween="1: x=0; 3: x=10"/>
    </g>)svg");
  const Clip a = studio.open("a");

  a.gotoAndStop(2);
  EXPECT_EQ(a["hand"].alpha(), 0.25);
  a.gotoAndStop(3);
  EXPECT_NEAR(a["hand"].toStage({}).x, 50, 1e-6);
  EXPECT_NEAR(a["hand"].toStage({}).y, 80, 1e-6);
}

TEST(BakedStructure, RepeatsFillInWordsFieldsSymbolsAndArithmetic) {
  Studio studio;
  for (const char* room : {"rooms/10", "rooms/9", "rooms/deep/1"}) studio.draw(room, "");
  studio.draw("a", R"svg(
    <g data-repeat="n=rooms/*" data-name="r{n}_{n#}" data-symbol="rooms/{n}"/>
    <g data-repeat="p=甲:1,乙:2"><g data-repeat="i=1..{p.1}" data-name="{p.0}{-i * (p# + 2) % 4}"/></g>
    <g data-repeat="i=30..30" data-name="f{floor(i / 4) + abs(-sin(i))}"/>)svg");

  std::vector<std::string> names;
  for (const Clip& child : studio.open("a").children()) names.push_back(child.name());
  EXPECT_THAT(names, ElementsAre("r9_0", "r10_1", "甲-2", "乙-3", "乙-2", "f7.5"));
}

TEST(BakedStructure, EachMistakeIsReportedWithItsLineAndCostsOnlyItsSymbol) {
  const std::pair<const char*, const char*> cases[] = {
      {"<rect width='9' height='9' fill='url(#gone)'/>", "unknown id \"gone\""},
      {"<g data-symbol='gone'/>", "unknown symbol \"gone\""},
      {"<g data-frame='3-1'/>", "not a range of frames"},
      {"<g data-frame='1'><g data-frame='2'/></g>", "none of the frames"},
      {"<g data-name='x' data-frames='2'><g data-frame='3'/></g>", "frame 3 lies beyond"},
      {"<g data-name='x' data-frame='1-2'/><g data-name='x' data-frame='2-'/>", "named \"x\" in frame 2"},
      {"<g data-repeat='i=1..2' data-name='b{j}'/>", "unknown variable \"j\""},
      {"<g data-tween='1: size=2'/>", "cannot move \"size\""},
      {"<image href='/no/such.png'/>", "cannot read the image"},
      {"<g data-symbol='bad'/>", "comes to hold itself"},
      {"<g></h>", "mismatch"},
  };
  for (const auto& [body, message] : cases) {
    const Studio studio;
    studio.draw("good", "");
    studio.draw("bad", body);
    // The second run finds the files unchanged and must report the same mistake again, not pass
    // over it because the work was already done once.
    for (int run = 0; run < 2; ++run) {
      EXPECT_THAT(studio.bake().mistakes, ElementsAre(AllOf(HasSubstr("bad.svg:2: "), HasSubstr(message))));
    }
    // The faulty symbol must be absent from the library and must not take the good one with it.
    EXPECT_THAT(Library(studio.path("data")).names(), ElementsAre("good")) << body;
  }
}

}  // namespace
}  // namespace merrowin

/*
 * A small library of symbols is opened on a stage with a fake platform, and each test drives
 * clips, time, mouse or keys and checks the result. Most tests write what happened into a shared
 * log, whose order is the thing tested. Time moves only when a test advances it, so ticks and
 * frames fall at known points. Listeners last only as long as the objects that hold them, which is
 * why tests keep them in variables even when they never use them again.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

#include <span>

#include "stage/library.h"
#include "support/base/fake_platform.h"
#include "support/base/messages.h"

namespace merrowin {
namespace {

using testing::ElementsAre;

art::Child square(double side) {
  return {art::Drawing{.box = {0, 0, side, side}, .shapeBox = {0, 0, side, side}, .fill = 1}};
}

// With no frames given, the part stands in every frame of its parent.
art::Child instance(std::string symbol, std::string name, Point at = {}, art::FrameSet frames = {}) {
  return {art::Instance{std::move(symbol)}, std::move(name), std::move(frames), Matrix::placing(at, 0, 1, 1)};
}

/// A room of three frames: `lamp` stands in all, `door` in the first two, and a hidden `closeUp` over both in the
/// first.
Library smallLibrary() {
  Library library;
  // Tile has four frames but stops at the third when played.
  library.add("tile", {{}, {{.frameCount = 4, .children = {square(10)}, .stops = {3}}}});
  // Its inner part exists in frame 2 alone, which lets a test see whether frame code runs before
  // or after the parts are placed.
  library.add("coded",
              {{}, {{.frameCount = 3, .children = {instance("tile", "inner", {}, {{{2, 2}}})}, .className = "Coded"}}});
  art::Child closeUp = instance("tile", "closeUp", {25, 0}, {{{1, 1}}});
  closeUp.visible = false;
  art::Child slider = instance("tile", "slider", {0, 50});
  // Only the ends are given, 0 in frame 1 and 40 in frame 3, so frame 2 must come out at 20.
  slider.tween.emplace().tracks[art::Tween::X] = {{1, 0}, {3, 40}};
  library.add("room", {{},
                       {{.frameCount = 3,
                         .children = {square(100), instance("tile", "lamp"),
                                      instance("tile", "door", {20, 0}, {{{1, 2}}}), closeUp, slider},
                         .labels = {{"last", 3}}}}});
  const art::Child input{art::Field{.box = {200, 0, 100, 20}, .input = true}, "name"};
  library.add("document", {{}, {{.children = {instance("room", "room"), input}}}});
  return library;
}

class StageTest : public testing::Test {
 protected:
  // The text is captured by value, since the callback runs long after this call has returned.
  std::function<void()> note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  MouseHandler noteEvent(std::string what) {
    return [this, what](const MouseEvent&) { log.push_back(what); };
  }

  // The order of these members matters: the stage needs the platform and the library, and each
  // clip needs the one before it.
  FakePlatform platform;
  Library library = smallLibrary();
  std::vector<std::string> log;
  Stage stage{platform, library};
  Clip document = stage.open("document");
  Clip room = document["room"];
};

TEST_F(StageTest, FramesKeepSharedChildrenAndBuildTheOthersAfresh) {
  room["door"].gotoAndStop(2);
  room["closeUp"].show();
  const Clip added = room.add("tile", "added");

  // The room already stands in frame 1, so nothing is rebuilt and the shown closeUp stays shown.
  room.gotoAndStop(1);
  EXPECT_TRUE(room["closeUp"].visible());
  // Door belongs to frames 1 and 2, so it is the same clip and keeps its own frame 2.
  room.gotoAndStop(2);
  EXPECT_EQ(room["door"].frame(), 2);
  room.gotoAndStop("last");
  EXPECT_FALSE(room.find("door"));
  // Frame 3 dropped the door. Coming back builds a new one at frame 1, and closeUp is hidden again
  // as in the library.
  room.gotoAndStop(1);
  EXPECT_EQ(room["door"].frame(), 1);
  EXPECT_FALSE(room["closeUp"].visible());
  // A clip added by code belongs to no frame, so it outlives all the jumps and stays on top.
  EXPECT_EQ(room.children().back(), added);
}

TEST_F(StageTest, PlayingClipsTweenStopAndLoop) {
  const Clip lamp = room["lamp"];
  lamp.play();
  room.play();
  stage.advanceFrame();
  EXPECT_EQ(room["slider"].stageBounds().x, 20);
  // The room runs through frame 3 and loops to 1, while the tile's stop holds the lamp at 3.
  stage.advanceTo(100);
  EXPECT_EQ(room.frame(), 1);
  EXPECT_EQ(lamp.frame(), 3);
  EXPECT_FALSE(lamp.playing());
}

TEST_F(StageTest, FrameCodeRunsOnceTheFrameStandsAndEndsWithItsClip) {
  struct Coded : Behaviour {
    Coded(const Clip& clip, std::vector<std::string>& log) : Behaviour(clip), log(log) {
      // The behaviour keeps the timer, so removing the clip in frame 3 must end it before its
      // first tick at 10.
      keep(Timer::every(10, [&log] { log.emplace_back("tick"); }));
    }
    void enterFrame(int frame) override {
      log.push_back(std::to_string(frame) + clip().find("inner").name());
      if (frame == 3) clip().remove();
    }
    std::vector<std::string>& log;
  };
  // Must come before the clip is added, since adding it already runs the code of frame 1.
  stage.define("Coded", [this](const Clip& clip) { return std::make_unique<Coded>(clip, log); });
  const Clip coded = room.add("coded");
  for (const int frame : {2, 2, 3}) coded.gotoAndStop(frame);
  stage.advanceTo(100);
  // Frame 1 has no inner part and logs a bare number. The second jump to frame 2 logs nothing, as
  // the clip is already there, and no tick follows the removal.
  EXPECT_THAT(log, ElementsAre("1", "2inner", "3"));
}

TEST_F(StageTest, ShapeTestsIgnoreVisibilityButTargetsDoNot) {
  // Door covers x from 20 to 30 and closeUp from 25 to 35, so 27 lies in both, with closeUp on
  // top.
  const Point overlap{27, 5};
  EXPECT_TRUE(room["closeUp"].hit(overlap));
  EXPECT_EQ(stage.targetAt(overlap), room["door"]);

  room["closeUp"].show();
  // A fully transparent part still takes the mouse; only a hidden one lets it through.
  room["closeUp"].setAlpha(0);
  EXPECT_EQ(stage.targetAt(overlap), room["closeUp"]);
  EXPECT_FALSE(stage.uncoveredAt(room["door"], overlap));
  room["closeUp"].setTakesMouse(false);
  EXPECT_EQ(stage.targetAt(overlap), room["door"]);
  // The room then takes the mouse in place of its children.
  room.setChildrenTakeMouse(false);
  EXPECT_EQ(stage.targetAt(overlap), room);
  EXPECT_EQ(stage.targetAt({400, 400}), document);
}

TEST_F(StageTest, HitTestsFollowTurnsAndScales) {
  const Clip door = room["door"];
  // A full turn is taken off, 405 - 360 = 45.
  door.setRotation(405);
  room.setScale(2);
  EXPECT_EQ(door.rotation(), 45);
  // Halved by the room's scale, the point is (20, 12.5), or (0, 12.5) from the door's corner.
  // Turned back by 45 degrees it is about (8.8, 8.8), inside the square of 10.
  EXPECT_TRUE(door.hit({40, 25}));
  EXPECT_FALSE(door.hit({52, 2}));
  // The same way (52, 2) becomes about (4.9, -3.5), outside the shape. The upright box round the
  // turned door reaches to about 54, so it holds the point.
  EXPECT_TRUE(door.hitBox({52, 2}));
}

TEST_F(StageTest, EventsKeepTheirPathButReadListenersOnArrival) {
  // Both are declared outside the handler, so that it can fill one and empty the other, and the
  // late one lives on after it returns.
  Listener late;
  Listener cancelled;
  const Listener first = room["door"].onRelease([&](const MouseEvent& event) {
    log.emplace_back("door");
    event.target.remove();
    late = document.onRelease(noteEvent("late"));
    cancelled.reset();
  });
  cancelled = room["door"].onRelease(noteEvent("cancelled"));
  const Listener outer = room.onRelease(noteEvent("room"));
  stage.release({22, 5});
  // Room still hears the release though the door was removed on the way. The cancelled listener
  // was gone before its turn, and the late one was there when the event reached the document.
  EXPECT_THAT(log, ElementsAre("door", "room", "late"));
}

TEST_F(StageTest, FrameListenersRunInOrderWhileTheirPartIsOnStage) {
  const Listener a = room["door"].onFrame(note("door"));
  const Listener b = document.onFrame(note("document"));
  stage.advanceFrame();
  room.gotoAndStop(3);
  stage.advanceFrame();
  // Frame 3 has no door, so the second advance reaches the document alone.
  EXPECT_THAT(log, ElementsAre("door", "document", "document"));
}

TEST_F(StageTest, TimersTickBetweenFramesAndWaitAFullIntervalAfterAStart) {
  const Listener frames = document.onFrame(note("frame"));
  Timer timer = Timer::every(25, note("tick"));
  stage.advanceTo(60);
  // Ticks came at 25 and 50. A start at 60 begins a new interval, so the next is due at 85 and not
  // at 75.
  timer.stop();
  timer.start();
  stage.advanceTo(84);
  EXPECT_THAT(log, ElementsAre("tick", "frame", "tick", "frame"));
  stage.advanceTo(85);
  EXPECT_EQ(log.back(), "tick");
}

TEST_F(StageTest, AnActorMayDismissItselfInsideItsHandler) {
  struct Panel : Actor {
    Panel(const Clip& holder, std::vector<std::string>& log) : log(log) {
      // The actor keeps both the clip and its listener, so both go when it goes.
      keep(keep(holder.add("tile", "panel")).onRelease([this](const MouseEvent&) {
        // The handler uses its own object after this call, so destruction has to wait until the
        // handler returns. The log shows "still here" before "destroyed".
        dismiss();
        this->log.emplace_back("still here");
      }));
      keep(Timer::every(10, [] {}));
    }
    ~Panel() override { log.emplace_back("destroyed"); }
    std::vector<std::string>& log;
  };
  stage.cast().spawn<Panel>(room, log);
  // The release listener and the timer.
  EXPECT_EQ(stage.subscriptionCount(), 2);
  stage.release({5, 5});
  EXPECT_THAT(log, ElementsAre("still here", "destroyed"));
  EXPECT_FALSE(room.find("panel") || stage.cast().find<Panel>());
  EXPECT_EQ(stage.subscriptionCount(), 0);
}

TEST_F(StageTest, OnlyAPartThatMustBeThereIsADiagnostic) {
  const CaughtMessages messages;
  // Looking up with find allows for absence: every call on the missing clip does nothing and says
  // nothing, though it does not equal an empty Clip.
  const Clip missing = room.find("nothing");
  missing["inner"].gotoAndStop("label");
  missing.field("t").setText("x");
  EXPECT_FALSE(missing.hit({5, 5}) || missing == Clip());
  EXPECT_THAT(messages.diagnostics, testing::IsEmpty());

  // Four mistakes, four diagnostics: a misspelt part, a clip asked for as a field, a label the
  // room does not have, and an unknown symbol.
  room["lamb"].show();
  room.field("lamp");
  room.gotoAndStop("first");
  room.add("no/such");
  EXPECT_THAT(messages.diagnostics, testing::SizeIs(4));
}

TEST_F(StageTest, FadesTakeTheirTicksExactlyAndAreClampedOnlyWhenDrawn) {
  int ticks = 0;
  // Twenty steps of 0.05 lead from 1 to 0. A rounding rest above 0 would cost a twenty-first tick
  // and shift any scene timed by such a fade.
  for (; room.alpha() > 0; ++ticks) room.setAlpha(room.alpha() - 0.05);
  EXPECT_EQ(ticks, 20);
  EXPECT_THAT(stage.displayList(), testing::IsEmpty());
  room.setAlpha(1.5);
  // The clip gives back what was set, so a fade may start above 1 and stay full for a while; only
  // the drawing is held to 1.
  EXPECT_EQ(room.alpha(), 1.5);
  EXPECT_EQ(stage.displayList().front().alpha, 1);
}

TEST_F(StageTest, AStillKeepsWhatAPartLookedLike) {
  room.moveTo({7, 9});
  const DisplayList before = stage.displayList();
  room.addStill(room);
  room.gotoAndStop(3);
  const DisplayList after = stage.displayList();
  // The still lies on top, so its commands are the last ones. They must match the earlier picture
  // in place and look although the room has moved on to frame 3.
  EXPECT_THAT(std::span(after).last(before.size()), testing::ElementsAreArray(before));
}

TEST_F(StageTest, ADraggedPartKeepsItsGripAndItsLimits) {
  const Clip door = room["door"];
  // The press falls 3 right of and 4 below the door's corner, and the drag keeps that grip. At
  // (33, 90) the door would stand at (30, 86), and the limit holds it at 50. The move after
  // stopDrag changes nothing.
  stage.press({23, 4});
  door.startDrag(false, Rect{0, 0, 50, 50});
  stage.move({33, 90});
  door.stopDrag();
  stage.move({0, 0});
  EXPECT_EQ(door.position(), (Point{30, 50}));
}

TEST_F(StageTest, TypingComposesEditsAndPastesByCharacters) {
  const TextField name = document.field("name");
  name.setMaxChars(5);
  const Listener focus = name.onFocus([&](bool gained) { log.emplace_back(gained ? "in" : "out"); });
  // No field has the focus yet, so this text goes nowhere.
  stage.typeText("ignored");
  stage.press({210, 5});
  stage.typeText("苏钰");
  stage.pressKey(Key::Left);

  // The caret stands after the first character, so four more put it at 5. Composed text is drawn
  // but is not yet part of the field, and Backspace leaves the field alone.
  stage.compose("xiao", 4);
  stage.pressKey(Key::Backspace);
  const auto shown = std::get<DrawCommand::Text>(stage.displayList().back().content);
  EXPECT_EQ(shown.runs.front().text, "苏xiao钰");
  EXPECT_EQ(shown.editing->caret, 5);
  EXPECT_EQ(name.text(), "苏钰");

  stage.typeText("小小");
  stage.pressKey(Key::Backspace);
  // Three characters are in the field and five allowed. The line break is dropped and only "<b"
  // still fits.
  platform.system.clipboardText = "<\nb>";
  stage.pressKey(Key::Paste);
  EXPECT_EQ(name.text(), "苏小<b钰");
  stage.press({5, 5});
  EXPECT_THAT(log, ElementsAre("in", "out"));
}

TEST_F(StageTest, ANameIsTypedCutAndErasedByTheCharactersThatItsReaderSees) {
  const TextField name = document.field("name");
  // The limit counts characters as a reader sees them: four flags, of eight code points, are cut
  // to three whole flags.
  name.setMaxChars(3);
  stage.press({210, 5});
  const struct {
    const char* what;
    std::string typed;
    int caretLeft;
    const char* kept;
  } cases[] = {
      {"flags, of two code points each", "🇨🇳🇨🇳🇨🇳🇨🇳", 0, "🇨🇳🇨🇳🇨🇳"},
      {"a family of joined emoji and skin tones", "👨‍👩‍👧👋🏽👋🏿👋", 0,
       "👨‍👩‍👧👋🏽👋🏿"},
      {"letters with combining marks", "éé̃ñe", 0, "éé̃ñ"},
      {"Hebrew with its points, and Arabic with its vowels", "שָׁל\u0628\u064E\u0628", 0, "שָׁל\u0628\u064E"},
      {"marks that would turn the text round", "\u202EAn\u2067na\u200F\u202C", 0, "Ann"},
      {"a paste of thousands, which keeps its beginning", "阿" + std::string(2000, 'x') + std::string(3000, 'y'), 0,
       "阿xx"},
      {"a mark typed after a letter joins it", "\u0301", 2, "A\u0301BC"},
  };
  for (const auto& [what, typed, caretLeft, kept] : cases) {
    SCOPED_TRACE(what);
    name.setText(caretLeft == 0 ? "" : "ABC");
    stage.pressKey(Key::End);
    // For the last case the caret goes from the end of ABC to just after A. The field is full, yet
    // the accent is let in because it joins the A and adds no character.
    for (int i = 0; i < caretLeft; ++i) stage.pressKey(Key::Left);
    platform.system.clipboardText = typed;
    stage.pressKey(Key::Paste);
    EXPECT_EQ(name.text(), kept);
  }

  name.setText("🇨🇳👨‍👩‍👧é̃");
  stage.pressKey(Key::End);
  // One key press removes the letter with its accents, and Delete below removes a whole flag.
  stage.pressKey(Key::Backspace);
  EXPECT_EQ(name.text(), "🇨🇳👨‍👩‍👧");
  stage.pressKey(Key::Home);
  stage.pressKey(Key::Delete);
  EXPECT_EQ(name.text(), "👨‍👩‍👧");
  stage.typeText("🇯🇵");
  // One step passes the whole joined family, so the "a" lands behind it and not inside.
  stage.pressKey(Key::Right);
  stage.typeText("a");
  EXPECT_EQ(name.text(), "🇯🇵👨‍👩‍👧a");
}

}  // namespace
}  // namespace merrowin

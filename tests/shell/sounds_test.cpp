/*
 * Asks the static sound and clock functions for things in sequence and then compares the whole
 * list of sounding requests, or the seconds shown, with what should remain. The fixture resets
 * that static state first, since it would otherwise carry over from one test to the next. Stage
 * time moves only when a test waits, so the clock tests are exact to the millisecond.
 */
#include "shell/sounds.h"

#include <gmock/gmock.h>

#include "juqing/line.h"
#include "shell/play_time.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/base/fake_platform.h"
#include "support/base/folders.h"

namespace merrowin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = Audio::Request;
constexpr int kEndless = Audio::kEndless;

class OnAStage : public testing::Test {
 protected:
  OnAStage() {
    Sounds::reset();
    Time::reset();
  }
  // The clock is static and outlives the stage, so it is reset here, before the members that a
  // display came from are destroyed.
  ~OnAStage() override { Time::reset(); }

  /// Oldest first.
  std::vector<Request> playing() const {
    std::vector<Request> requests;
    for (const auto& [channel, request] : fake.audio.playing) requests.push_back(request);
    return requests;
  }

  void wait(int ms) { stage.advanceTo(stage.now() + ms); }

  FakePlatform fake;
  Library library{dataFolder()};
  Stage stage{fake, library};
};

using SoundChannels = OnAStage;
using PlayClock = OnAStage;

// The repeated key starts nothing, hence one start for two requests. A stopper also makes the
// music forgotten, so resuming afterwards stays silent.
TEST_F(SoundChannels, MusicGoesOnUntilAnotherKeyIsAskedFor) {
  Sounds::f_bgm("m_bgm2");
  Sounds::f_bgm("m_bgm2");
  EXPECT_EQ(fake.audio.started.size(), 1);
  for (const char* stopper : {"clear", "no such music"}) {
    Sounds::f_bgm(stopper);
    Sounds::resumeMusic();
    EXPECT_THAT(playing(), IsEmpty());
    Sounds::f_bgm("m_bgm2");
    EXPECT_THAT(playing(), ElementsAre(Request{"music/explore_past", 0, kEndless, 0.5}));
  }
  Sounds::f_bgm("m_佛灯子登场");
  EXPECT_THAT(playing(), ElementsAre(Request{"music/entrance", 0, 1, 0.5}));
}

// Music at volume 0 still occupies its channel. Asking for the same key after the switch must
// therefore bring the volume to 0.4 and not count as already playing.
TEST_F(SoundChannels, MusicAskedForWhileOffIsHeardOnceSwitchedOn) {
  Sounds::setBgmVol(0);
  Sounds::f_bgm("m_bgm");
  EXPECT_THAT(playing(), ElementsAre(Request{"music/explore", 0, kEndless, 0}));
  Sounds::setBgmVol();
  Sounds::f_bgm("m_bgm");
  EXPECT_THAT(playing(), ElementsAre(Request{"music/explore", 0, kEndless, 0.4}));
}

TEST_F(SoundChannels, TheCreditsPlayTheRoutesThemeWhichResumesFromItsVeryStart) {
  Line::index = 3;
  Sounds::f_bgm("m_片尾曲");
  EXPECT_THAT(playing(), ElementsAre(Request{"music/theme3", 500, kEndless, 0.5}));
  Sounds::suspendMusic();
  EXPECT_THAT(playing(), IsEmpty());
  Sounds::resumeMusic();
  EXPECT_THAT(playing(), ElementsAre(Request{"music/theme3", 0, kEndless, 0.5}));

  // Routes 7 and 0 have no theme. The menu music is started first to show that the credits silence
  // it all the same.
  for (const int noRoute : {7, 0}) {
    Line::index = noRoute;
    Sounds::f_bgm("m_menu");
    Sounds::f_bgm("m_片尾曲");
    EXPECT_THAT(playing(), IsEmpty());
  }
}

// Unlike music, a repeated ambience key starts afresh, which is how the second request picks up
// volume 0.
TEST_F(SoundChannels, EveryAmbienceRequestEndsTheOneBefore) {
  Sounds::f_bgh("outside");
  Sounds::setBgsVol(0);
  EXPECT_THAT(playing(), ElementsAre(Request{"sounds/outside", 100, kEndless, 0.5}));
  Sounds::f_bgh("outside");
  EXPECT_THAT(playing(), ElementsAre(Request{"sounds/outside", 100, kEndless, 0}));
  Sounds::setBgsVol();
  Sounds::playWater(37500);
  EXPECT_THAT(playing(), ElementsAre(Request{"sounds/water", 37500, 1, 0.5}));
  Sounds::f_bgh("no such place");
  EXPECT_THAT(playing(), IsEmpty());
}

// The surge is requested as ambience but sounds as an effect: clearing the ambience leaves it,
// clearing the effects ends it.
TEST_F(SoundChannels, TheSurgeEndsTheAmbienceAndPlaysAsAnEffect) {
  Sounds::f_bgh("雷声");
  Sounds::f_bgh("电流");
  Sounds::f_bgh("clear");
  EXPECT_THAT(playing(), ElementsAre(Request{"sounds/electricity", 0, 1, 0.2}));
  Sounds::f_sound("clear");
  EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SoundChannels, EffectsOverlapAndClearStopsOnlyTheLast) {
  Sounds::f_sound("door1");
  Sounds::f_sound("page");
  Sounds::f_sound("n8");
  EXPECT_EQ(playing().size(), 2);
  Sounds::f_sound("clear");
  Sounds::f_sound("clear");
  EXPECT_THAT(playing(), ElementsAre(Request{"sounds/door_wood", 1200, 1, 0.5}));
}

// While switched off, effects with a volume of their own are not started at all, whereas the page
// starts at volume 0. Only the boom asked for afterwards is heard, at 0.35.
TEST_F(SoundChannels, AnEffectWithItsOwnVolumeRespectsTheSwitch) {
  Sounds::setBgsVol(0);
  Sounds::f_sound("boom");
  Sounds::f_sound("手枪连发");
  Sounds::f_bgh("电流");
  Sounds::f_sound("page");
  Sounds::setBgsVol();
  Sounds::f_sound("boom");
  EXPECT_THAT(playing(), ElementsAre(Request{"sounds/page", 0, 1, 0}, Request{"sounds/explosion", 0, 1, 0.35}));
}

TEST_F(PlayClock, CountsWholeSecondsWhileItRuns) {
  const Clip display = stage.open("ui/clock");
  Time{display};
  Time::startTime();
  wait(900);
  // Starting a running clock must not restart its second: 900 + 600 ms gives 1, where a restart
  // would leave 600 ms and 0.
  Time::startTime();
  wait(600);
  EXPECT_EQ(display.field("s").text(), "01");

  Time::stopTime();
  wait(5000);
  Time::startTime();
  wait(900);
  EXPECT_EQ(Time::s, 1) << "the half second before the pause is lost";
  wait(200);
  EXPECT_EQ(Time::s, 2);
}

TEST_F(PlayClock, AfterItsEndOnlyANewGameMakesItCount) {
  const Clip display = stage.open("ui/clock");
  Time{display};
  Time::endTime();
  Time::startTime();
  wait(3500);
  EXPECT_EQ(Time::s, 0);
  // Two new games in a row must leave one count running, so 2000 ms gives 2 and not 4.
  Time{display};
  Time{display};
  wait(2000);
  EXPECT_EQ(Time::s, 2);
}

TEST_F(PlayClock, ShowsAtLeastTwoDigitsAndAnyNumberOfHours) {
  const Clip display = stage.open("ui/clock");
  // 3725 is 1 * 3600 + 2 * 60 + 5, and 360000 / 3600 gives 100 hours, which must not wrap or be
  // cut.
  for (const auto& [seconds, shown] : {std::pair{3725, "01:02:05"}, {360'000, "100:00:00"}, {3599, "00:59:59"}}) {
    Time::s = seconds;
    Time::showTime(display);
    EXPECT_EQ(display.field("h").text() + ":" + display.field("m").text() + ":" + display.field("s").text(), shown);
  }
}

}  // namespace
}  // namespace merrowin

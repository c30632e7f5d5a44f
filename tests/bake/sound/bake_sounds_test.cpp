/*
 * Runs the sound baking program on throwaway projects and judges it by its exit status, its log
 * and the files it leaves. A test writes sources into a Project, calls bake() and then reads the
 * log or decodes the output from the data folder. Each Project has its own cache, so a test can
 * tell fresh work from reused work. The log holds the last run alone.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "loudness.h"
#include "support/base/folders.h"
#include "support/base/recording.h"

namespace merrowin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string kTuneHead = "X:1\nM:2/4\nL:1/4\nQ:1/4=200\nK:C\nV:1\n%%MIDI program 0\n%%bake mix 0\n";

/// A small project with a cache of its own.
class Project {
 public:
  // Opening a file for writing creates no folders, so both source folders have to exist before
  // write() is called.
  Project() {
    fs::create_directory(root_ / "music");
    fs::create_directory(root_ / "sounds");
  }

  fs::path operator/(const char* file) const { return root_ / file; }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before a
  // following bake() starts. An existing file is replaced.
  void write(const char* file, const std::string& text) const { std::ofstream(root_ / file) << text; }

  // A file that is missing or cannot be opened reads as empty text.
  std::string read(const char* file) const {
    std::ostringstream bytes;
    bytes << std::ifstream(root_ / file).rdbuf();
    return bytes.str();
  }

  // BAKE_SOUNDS is a string literal defined by the build and is pasted into the command. The shell
  // first enters the project, so the relative paths, the cache and the log all land inside it. The
  // result is false when either the cd or the program fails.
  bool bake() const {
    const std::string command =
        "cd '" + root_.string() + "' && XDG_CACHE_HOME=\"$PWD/cache\" '" BAKE_SOUNDS "' . data >log 2>&1";
    return std::system(command.c_str()) == 0;
  }

 private:
  // Must stay above root_: members are initialised in the order they are declared, and root_ asks
  // this one for its path.
  TemporaryFolder folder_;
  fs::path root_ = folder_.path();
};

TEST(BakeSounds, NamesTheFileAndLineOfAFault) {
  const struct {
    const char* file;
    std::string text;
    const char* place;
  } faults[] = {
      {"music/a.abc", kTuneHead + "C D |\nE F G |\nC2 |\n", "a.abc:10: "},
      {"music/a.abc", kTuneHead + "C D | E F |\nV:2\n%%bake mix -3\nC2 |\n", "a.abc:13: "},
      {"sounds/a.sfx", "sound a\n  at 0; loud; burst 1\n", "a.sfx:2: 'loud'"},
      {"sounds/a.sfx", "sound a\n\n  at 0; 0; use a\n", "a.sfx:3: no recipe"},
      {"sounds/a.sfx", "sound a\n  at 0; 0; burst 1\n  at 0; 0; burst 1; lowpass\n", "a.sfx:3: sox"},
      {"sounds/a.sfx", "sound a\n  level 12\n  at 0; 0; burst 0.003\n", "a.sfx:1: cannot reach -8.0 LUFS"},
  };
  for (const auto& [file, text, place] : faults) {
    // A new project for each fault, so that no source of an earlier case is left to fail in its
    // place.
    const Project project;
    project.write(file, text);
    EXPECT_FALSE(project.bake());
    EXPECT_THAT(project.read("log"), HasSubstr(place));
  }
}

// The sources are mostly short strokes with silence between them, whose peaks stand far above
// their average loudness. Simply turning them up would push the peaks over the limit, so loudness
// and peak have to be checked together.
TEST(BakeSounds, BringsEveryKindToItsLoudnessHoweverSharpItsAttacks) {
  const Project project;
  project.write("music/tune.abc", kTuneHead + "!ff!C/ z3/ | z2 | !ff!c/ z3/ | z2 |\n");
  project.write(
      "sounds/a.sfx",
      "sound knocks\n  every 0.3 from 0 to 2; 0; ring 0.12 300 520 870\n"
      "sound hiss\n  level -6\n  at 0; 0; synth 1.5 pinknoise\n"
      "sound bed\n  loop 4\n  at 0; 0; synth 6 brownnoise; fade h 0 6 2\n  scatter 6 from 0 to 4; 0; burst 0.01\n"
      // Clicks whose samples fall either side of their crests, which rise 3 dB higher in between.
      "sound hum\n  at 0; -18; synth 2 sine 300\n  every 0.8 from 0 to 2; 0; synth 0.002 sine 11025 0 12.5\n");
  ASSERT_TRUE(project.bake()) << project.read("log");
  constexpr double kMusic = -18;
  constexpr double kEffect = -20;
  constexpr double kAmbience = -23;
  // The first entry names its pair type and the others are converted to it. The hiss has level -6,
  // so it is expected at -20 - 6 = -26 LUFS.
  for (const auto& [file, lufs] : {std::pair{"data/music/tune.ogg", kMusic},
                                   {"data/sounds/knocks.ogg", kEffect},
                                   {"data/sounds/hiss.ogg", kEffect - 6},
                                   {"data/sounds/hum.ogg", kEffect},
                                   {"data/sounds/bed.ogg", kAmbience}}) {
    SCOPED_TRACE(file);
    const Recording sound = decodeFile((project / file).string());
    // An ASSERT ends the whole test here, since a loudness taken from no samples would mean
    // nothing.
    ASSERT_FALSE(sound.empty());
    EXPECT_NEAR(bake::lufsOf(sound), lufs, 0.5);
    // The true peak includes what the wave does between samples, which a look at the samples alone
    // would miss.
    EXPECT_LT(bake::truePeakOf(sound), -1) << "within 1 dB of full scale";
  }
}

// At 60 quarters a minute each chord lasts two seconds: C, E, G from 0 to 2 s, then D, F, A from 2
// to 4 s. Middle C is in the first chord only.
TEST(BakeSounds, LiftsThePedalWhereTheChordChanges) {
  const Project project;
  project.write("music/chords.abc",
                "X:1\nM:4/4\nL:1/4\nQ:1/4=60\n%%bake once\nK:C\nV:1\n%%MIDI program 0\n%%bake mix 0 pedal 4\n"
                "[CEG]2 [DFA]2 | z4 |\n");
  ASSERT_TRUE(project.bake()) << project.read("log");
  const Recording sound = decodeFile((project / "data/music/chords.ogg").string());
  // Measures the strength of 261.63 Hz, middle C, in the half second that starts at fromMs.
  // Windows at 1500 and 2500 each lie wholly within one chord.
  const auto middleC = [&](int fromMs) {
    return toneStrength(std::span(sound).subspan(sampleAt(fromMs), sampleAt(500)), 261.63);
  };
  // The second chord damps the first, which the pedal would otherwise hold to the end of the bar.
  EXPECT_LT(middleC(2500), middleC(1500) / 10);
}

// The rain is scattered and varied at random, so equal bytes also mean that its random choices
// repeat from run to run.
TEST(BakeSounds, GivesTheSameBytesEveryTimeAndRedoesOnlyWhatChanged) {
  const std::string rain = "sound rain\n  scatter 9 from 0 to 1; 0 vary 0.3; use drop\n";
  const Project project;
  project.write("music/tune.abc", kTuneHead + "C D | E F |\n");
  project.write("sounds/a.sfx", "ingredient drop\n  at 0; 0; burst 0.1\n" + rain);
  ASSERT_TRUE(project.bake());
  const std::string tuneBytes = project.read("data/music/tune.ogg");
  const std::string rainBytes = project.read("data/sounds/rain.ogg");

  // With the cache gone the second bake has to compute everything again; otherwise matching bytes
  // could merely be copies.
  fs::remove_all(project / "cache");
  ASSERT_TRUE(project.bake());
  // Compared with == inside EXPECT_TRUE so that a failure does not print two whole sound files.
  EXPECT_TRUE(project.read("data/music/tune.ogg") == tuneBytes);
  EXPECT_TRUE(project.read("data/sounds/rain.ogg") == rainBytes);

  // Only the ingredient changes, and the text of the rain stays the same. The rain must still be
  // redone because it uses the drop, while the tune must not appear in the new log.
  project.write("sounds/a.sfx", "ingredient drop\n  at 0; 0; burst 0.2\n" + rain);
  ASSERT_TRUE(project.bake());
  EXPECT_THAT(project.read("log"), testing::Not(HasSubstr("tune")));
  EXPECT_FALSE(project.read("data/sounds/rain.ogg") == rainBytes);

  // A source that disappears has to take its baked file with it.
  fs::remove(project / "music/tune.abc");
  ASSERT_TRUE(project.bake());
  EXPECT_FALSE(fs::exists(project / "data/music/tune.ogg"));
}

}  // namespace
}  // namespace merrowin

/*
 * Plays sounds through SDL's disk driver, which writes to a file what a device would get, and
 * compares that file with the decoded sounds. The driver is chosen by environment variables that
 * stay set for the whole process, so each test sets its own before it makes a mixer. The mixer
 * runs on while a test looks, so results are polled for with eventually and not expected at once.
 */
#include "platform/sdl/mixer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/base/folders.h"
#include "support/base/messages.h"
#include "support/base/recording.h"

namespace merrowin {
namespace {

using namespace std::chrono_literals;

// Tries every 5 ms for up to 20 s, so a passing test waits no longer than it must. The condition
// may run many times and has to allow for that.
bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

/// A mixer whose device is a file, written several times faster than it would be heard.
class RecordedMixer {
 public:
  // The mixer sits in an optional because the variables must be set before it is made.
  RecordedMixer() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    mixer_.emplace(dataFolder());
  }

  Audio* operator->() { return &*mixer_; }

  /// What has come out so far, from the first sound on.
  Recording heard() const {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    // A frame is two samples of two bytes. Dividing first drops a frame that is still being
    // written: 1003 bytes give 250 frames, or 500 samples.
    Recording samples(in ? static_cast<std::size_t>(in.tellg()) / 4 * 2 : 0);
    in.seekg(0).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    const auto first = std::ranges::find_if(samples, [](int sample) { return sample != 0; }) - samples.begin();
    // Rounds down to a whole frame, so left and right do not change places: a first sound at
    // sample 7 removes 6.
    samples.erase(samples.begin(), samples.begin() + first / 2 * 2);
    return samples;
  }

  Recording listen(int ms) const {
    Recording samples;
    // The condition also stores what it read. If time runs out, the check fails and the resize
    // below fills up with zeros.
    EXPECT_TRUE(eventually([&] { return (samples = heard()).size() >= sampleAt(ms); }));
    samples.resize(sampleAt(ms));
    return samples;
  }

 private:
  TemporaryFolder folder_;
  std::string file_ = folder_.path() + "/heard.raw";
  // Declared last, so the mixer is destroyed before the folder that holds its file.
  std::optional<sdl::Mixer> mixer_;
};

TEST(Mixer, PlaysFromTheOffsetAtTheVolumeAndRepeatsWithoutAGap) {
  constexpr int kListenMs = 1500;
  const Audio::Request requests[] = {
      {"music/sorrow3", 33500, Audio::kEndless, 0.5},  // streamed
      {"music/sorrow3", 33500, 1, 1},
      {"sounds/fire", 15500, Audio::kEndless, 0.25},  // decoded whole
      {"sounds/door_wood", 1200, 1, 0.5},
  };
  for (const Audio::Request& request : requests) {
    SCOPED_TRACE(request.sound + " x " + std::to_string(request.repeats));
    const Recording sound = decodeSound(request.sound);
    // The sound must end within the time listened to, or neither the repeat nor the silence after
    // the end would be heard.
    ASSERT_LT(sound.size(), sampleAt(request.offsetMs + kListenMs));
    RecordedMixer mixer;
    mixer->play(request);
    const Recording heard = mixer.listen(kListenMs);

    double worst = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const std::size_t at = sampleAt(request.offsetMs) + i;
      // In a sound of 100 samples, position 130 is sample 30 of the second round, or silence if it
      // plays once.
      const double expected = at < sound.size() * request.repeats ? sound[at % sound.size()] * request.volume : 0;
      worst = std::max(worst, std::abs(heard[i] - expected));
    }
    EXPECT_LE(worst, 2);
  }
}

TEST(Mixer, ChannelsRunUntilEachIsStopped) {
  RecordedMixer mixer;
  const auto music = mixer->play({"music/menu", 5000, Audio::kEndless});
  const auto ambience = mixer->play({"music/sorrow2", 1000, Audio::kEndless});
  EXPECT_TRUE(eventually([&] { return mixer->positionMs(music) > 5000 && mixer->positionMs(ambience) > 1000; }));

  mixer->stop(music);
  EXPECT_EQ(mixer->positionMs(music), 0);
  EXPECT_GT(mixer->positionMs(ambience), 1000);
  mixer->stop(ambience);
  EXPECT_TRUE(eventually([&] {
    const Recording heard = mixer.heard();
    // The length is checked first, because last() needs that many samples to exist.
    return heard.size() > sampleAt(500) && levelOf(std::span(heard).last(sampleAt(500))) < -100;
  }));
}

TEST(Mixer, AskingDoesNotWaitForTheFile) {
  // Opening a pipe blocks until its other end is opened, like the slowest of disks.
  const TemporaryFolder data;
  const std::string pipe = data.path() + "/slow.ogg";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const CaughtMessages messages;
  {
    sdl::Mixer mixer(data.path());
    const auto channel = mixer.play({"slow", 250});
    EXPECT_EQ(mixer.positionMs(channel), 250);
    // Opening the pipe for writing lets the blocked reader go on, and closing it at once leaves an
    // empty file. That is no sound, so the channel ends with one warning.
    std::ofstream{pipe};
    EXPECT_TRUE(eventually([&] { return mixer.positionMs(channel) == 0; }));
  }
  EXPECT_THAT(messages.warnings, testing::ElementsAre(testing::HasSubstr("slow.ogg")));
}

TEST(Mixer, WithoutADeviceEverySoundEndsQuietly) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  const CaughtMessages messages;
  sdl::Mixer mixer(dataFolder());
  const auto channel = mixer.play({"music/menu", 500, Audio::kEndless});
  EXPECT_TRUE(eventually([&] { return mixer.positionMs(channel) == 0; }));
  EXPECT_THAT(messages.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace merrowin

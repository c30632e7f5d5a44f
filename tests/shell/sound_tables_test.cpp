#include "shell/sound_tables.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <set>

#include "platform/audio.h"
#include "support/base/recording.h"

namespace merrowin {
namespace {

using testing::UnorderedElementsAre;
using Keys = std::vector<std::string_view>;

constexpr double kAudible = -50;

Recording decode(SoundTable table, std::string_view key) {
  const auto row = std::ranges::find(table, key, &SoundRow::key);
  return row == table.end() ? Recording() : decodeSound(std::string(row->sound));
}

double levelBetween(const Recording& sound, int fromMs, int toMs) {
  const std::size_t from = std::min(sampleAt(fromMs), sound.size());
  return levelOf(std::span(sound).subspan(from, std::min(sampleAt(toMs), sound.size()) - from));
}

int lengthMs(const Recording& sound) { return static_cast<int>(sound.size() * 1000 / sampleAt(1000)); }

/// A click is a step from one sample to the next that is out of keeping with the steps around it.
void expectSeamlessLoop(const Recording& sound) {
  constexpr int kAround = 2000;
  constexpr int kEncoderNoise = 250;
  const auto size = std::ssize(sound);
  const auto stepTo = [&](int i) { return std::abs(sound[(size + i) % size] - sound[(size + i - 2) % size]); };
  int steepest = 0;
  for (int i = 2; i < kAround; ++i) steepest = std::max({steepest, stepTo(i), stepTo(1 - i)});
  EXPECT_LE(std::max(stepTo(0), stepTo(1)), steepest + kEncoderNoise) << "a click at the seam";
  EXPECT_GT(levelBetween(sound, lengthMs(sound) - 50, lengthMs(sound)), -66) << "a gap before the seam";
  EXPECT_GT(levelBetween(sound, 0, 50), -66) << "a gap after the seam";
}

/// The lowest equal-tempered note, as a MIDI number, that is strong in the first half second.
int pitchOf(const Recording& sound) {
  constexpr int kLowest = 48;
  const auto strength = [&](int note) {
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((note - 69) / 12.0) / sampleAt(1000);
    std::complex<double> sum;
    for (std::size_t i = 0; i < sampleAt(500); i += 2) sum += std::polar(1.0, turn * i) * double(sound.at(i));
    return std::abs(sum);
  };
  std::vector<double> strengths;
  for (int note = kLowest; note < kLowest + 48; ++note) strengths.push_back(strength(note));
  const double strong = std::ranges::max(strengths) / 3;
  return kLowest + (std::ranges::find_if(strengths, [&](double each) { return each > strong; }) - strengths.begin());
}

TEST(SoundTables, EveryRowIsHeardAtOnceDoesNotClipAndLoopsCleanly) {
  for (const SoundTable table : {musicTable(), ambienceTable(), effectTable()}) {
    for (const SoundRow& row : table) {
      SCOPED_TRACE(row.key);
      const Recording sound = decodeSound(std::string(row.sound));
      ASSERT_GT(lengthMs(sound), row.offsetMs + 50);
      const int attackMs = table.data() == effectTable().data() ? 100 : 400;
      EXPECT_GT(levelBetween(sound, row.offsetMs, row.offsetMs + attackMs), kAudible);
      const auto [lowest, highest] = std::ranges::minmax(sound);
      EXPECT_LT(std::max<int>(highest, -lowest), 32000);
      if (row.repeats == Audio::kEndless) expectSeamlessLoop(sound);
      if (table.data() == musicTable().data()) {
        EXPECT_NEAR(levelOf(sound), -22, 3.5);
      }
    }
  }
}

TEST(SoundTables, OnlySynonymsShareASound) {
  std::map<std::string_view, Keys> keysOfSound;
  for (const SoundTable table : {musicTable(), ambienceTable(), effectTable()}) {
    std::set<std::string_view> keys;
    for (const SoundRow& row : table) {
      EXPECT_TRUE(keys.insert(row.key).second) << row.key << " has two rows";
      keysOfSound[row.sound].push_back(row.key);
    }
  }
  std::vector<Keys> shared;
  for (const auto& [sound, keys] : keysOfSound) {
    if (keys.size() > 1) shared.push_back(keys);
  }
  EXPECT_THAT(shared, UnorderedElementsAre(Keys{"m_忧伤2", "钢琴"}, Keys{"xiaoxingxing", "xiaoxingxing"},
                                           Keys{"电流", "电流"}, Keys{"开门声", "door1"}, Keys{"开门声2", "door2"},
                                           Keys{"window", "跨越"}, Keys{"跑步声", "跑步声2", "走楼梯"},
                                           Keys{"敲打", "砰"}, Keys{"摔倒", "跌倒", "击倒", "晕倒"}));
}

TEST(SoundTables, TheWaterRunsAtEveryPlaceWhereThePathPuzzleJoinsIt) {
  const Recording water = decodeSound(std::string(kWaterSound));
  for (const int ms : {43000, 41500, 40500, 39500, 38300, 37500}) EXPECT_GT(levelBetween(water, ms, ms + 100), -32);
}

TEST(SoundTables, TheMusicHeardLongestRunsAMinuteBeforeItRepeats) {
  for (const char* key : {"m_menu", "m_bgm", "m_bgm2"}) EXPECT_GE(lengthMs(decode(musicTable(), key)), 60'000) << key;
}

TEST(SoundTables, TheKeyboardAndTheSolFaPlayMajorScales) {
  constexpr int kMiddleC = 60;
  constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
  for (const auto& [prefix, tonic] : {std::pair{"n", kMiddleC}, {"n1", kMiddleC + 12}, {"m", kMiddleC + 12}}) {
    for (int degree = 1; degree <= 7; ++degree) {
      const std::string key = prefix + std::to_string(degree);
      EXPECT_EQ(pitchOf(decode(effectTable(), key)), tonic + kMajorScale[degree - 1]) << key;
    }
  }
}

}  // namespace
}  // namespace merrowin

#include "shell/sound_tables.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "loudness.h"
#include "platform/audio.h"
#include "shell/sounds.h"
#include "support/base/folders.h"
#include "support/base/recording.h"

namespace merrowin {
namespace {

using testing::UnorderedElementsAre;
using Keys = std::vector<std::string_view>;

constexpr double kAudible = -50;
/// The true peak, in decibels against full scale, that no decoded sound may reach: a converter driven to full scale
/// between the samples rings or clips.
constexpr double kHighestTruePeak = -1;

// The loudness, in LUFS, of each kind of sound at its level 0.
constexpr double kMusicLoudness = -18;
constexpr double kAmbienceLoudness = -23;
constexpr double kEffectLoudness = -20;
/// What the encoder may add or take.
constexpr double kLoudnessTolerance = 0.8;

Recording decode(SoundTable table, std::string_view key) {
  const auto row = std::ranges::find(table, key, &SoundRow::key);
  return row == table.end() ? Recording() : decodeSound(std::string(row->sound));
}

double levelBetween(const Recording& sound, int fromMs, int toMs) {
  const std::size_t from = std::min(sampleAt(fromMs), sound.size());
  return levelOf(std::span(sound).subspan(from, std::min(sampleAt(toMs), sound.size()) - from));
}

int lengthMs(const Recording& sound) { return static_cast<int>(sound.size() * 1000 / sampleAt(1000)); }

/// The level in decibels that a score or a recipe asks for against the common one of its kind.
double levelInSource(std::string_view sound) {
  const auto numberAfter = [](const std::string& line, std::string_view word) {
    const auto at = line.find(word);
    return at == std::string::npos ? std::optional<double>() : std::stod(line.substr(at + word.size()));
  };
  const std::string name(sound.substr(sound.find('/') + 1));
  if (sound.starts_with("music/")) {
    std::ifstream score(sourceFolder() + "/assets/" + std::string(sound) + ".abc");
    for (std::string line; std::getline(score, line);) {
      if (const auto level = numberAfter(line, "%%bake level ")) return *level;
    }
    return 0;
  }
  for (const auto& file : std::filesystem::directory_iterator(sourceFolder() + "/assets/sounds")) {
    std::ifstream recipes(file.path());
    bool inside = false;
    for (std::string line; std::getline(recipes, line);) {
      line = line.substr(0, line.find('#'));
      if (line.starts_with("sound ") || line.starts_with("ingredient ")) inside = line == "sound " + name;
      if (!inside) continue;
      if (const auto level = numberAfter(line, "  level ")) return *level;
    }
  }
  return 0;
}

/// The loudness of a row as one hears it: from its offset, at its volume against the channel's.
double heard(SoundTable table, std::string_view key) {
  const auto row = std::ranges::find(table, key, &SoundRow::key);
  const Recording sound = decodeSound(std::string(row->sound));
  const double volume = row->ownVolume.value_or(Sounds::kVolumeOn);
  return bake::lufsOf(std::span(sound).subspan(std::min(sampleAt(row->offsetMs), sound.size()))) +
         20 * std::log10(volume / Sounds::kVolumeOn);
}

/// How strongly a sound holds a frequency over its first half second.
double strength(const Recording& sound, double hertz) {
  return toneStrength(std::span(sound).first(std::min(sampleAt(500), sound.size())), hertz);
}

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
  // The wave runs on round the seam, and may no more rise between the samples there than anywhere else.
  const auto reach = static_cast<std::ptrdiff_t>(std::min(sampleAt(1000), sound.size() / 4 * 2));
  Recording seam(sound.end() - reach, sound.end());
  seam.insert(seam.end(), sound.begin(), sound.begin() + reach);
  EXPECT_LT(bake::truePeakOf(seam), kHighestTruePeak) << "a peak at the seam";
  // A loop that falls silent before it starts again is heard to stop, however cleanly it is joined.
  constexpr int kStretchMs = 500;
  constexpr double kHush = 30;
  int quietest = 0;
  double quietestLevel = 0;
  for (int ms = 0; ms + kStretchMs <= lengthMs(sound); ms += 100) {
    const double level = levelBetween(sound, ms, ms + kStretchMs);
    if (level < quietestLevel) quietest = ms, quietestLevel = level;
  }
  EXPECT_GT(quietestLevel, levelOf(sound) - kHush) << "silent from " << quietest << " ms";
}

/// The lowest equal-tempered note, as a MIDI number, that is strong in the first half second.
int pitchOf(const Recording& sound) {
  constexpr int kLowest = 48;
  std::vector<double> strengths;
  for (int note = kLowest; note < kLowest + 48; ++note)
    strengths.push_back(strength(sound, 440 * std::exp2((note - 69) / 12.0)));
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
      EXPECT_LT(bake::truePeakOf(sound), kHighestTruePeak);
      if (row.repeats == Audio::kEndless) expectSeamlessLoop(sound);
    }
  }
}

TEST(SoundTables, EverySoundIsAsLoudAsItsKindAndItsSourceAsk) {
  std::set<std::string_view> measured;
  for (const SoundTable table : {musicTable(), ambienceTable(), effectTable()}) {
    for (const SoundRow& row : table) {
      if (!measured.insert(row.sound).second) continue;
      SCOPED_TRACE(row.sound);
      const double kind = row.sound.starts_with("music/")  ? kMusicLoudness
                          : row.repeats == Audio::kEndless ? kAmbienceLoudness
                                                           : kEffectLoudness;
      EXPECT_NEAR(bake::lufsOf(decodeSound(std::string(row.sound))), kind + levelInSource(row.sound),
                  kLoudnessTolerance);
    }
  }
}

TEST(SoundTables, TheEffectsAreHeardAsLoudAsWhatTheyPlayWith) {
  constexpr double kBalance = 3;
  // Feet and keys beside the music that goes on meanwhile, and the surge, which its row plays at a fifth of full
  // volume, beside an ordinary effect.
  const struct {
    SoundTable table;
    std::string_view key;
    SoundTable otherTable;
    std::string_view other;
  } pairs[] = {
      {effectTable(), "走楼梯", musicTable(), "m_bgm"},           {effectTable(), "跑步声2", musicTable(), "m_bgm"},
      {effectTable(), "跑步声", musicTable(), "m_bgm"},           {effectTable(), "打字声", musicTable(), "m_menu"},
      {ambienceTable(), kSurgeAmbience, effectTable(), "开门声"},
  };
  for (const auto& [table, key, otherTable, other] : pairs) {
    EXPECT_NEAR(heard(table, key), heard(otherTable, other), kBalance) << key << " beside " << other;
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

TEST(SoundTables, TheKeyboardAndTheSolFaPlayMajorScalesFromTheMiddle) {
  constexpr int kMiddleC = 60;
  constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
  for (const auto& [prefix, tonic] : {std::pair{"n", kMiddleC}, {"n1", kMiddleC + 12}, {"m", kMiddleC + 12}}) {
    for (int degree = 1; degree <= 7; ++degree) {
      const std::string key = prefix + std::to_string(degree);
      const Recording note = decode(effectTable(), key);
      EXPECT_EQ(pitchOf(note), tonic + kMajorScale[degree - 1]) << key;
      EXPECT_NEAR(rightOverLeft(note), 0, 1) << key << " leans to one side";
    }
  }
}

TEST(SoundTables, EveryKeyOfThePhoneSoundsTheTonesOfItsRowAndColumn) {
  constexpr double kRows[] = {697, 770, 852, 941};
  constexpr double kColumns[] = {1209, 1336, 1477};
  constexpr std::string_view kPad = "123456789*0#";
  const auto strongest = [](const Recording& tone, std::span<const double> group) {
    return *std::ranges::max_element(group, {}, [&](double hertz) { return strength(tone, hertz); });
  };
  for (std::size_t place = 0; place < kPad.size(); ++place) {
    const std::string key = "电话拨号" + std::string(1, kPad[place]);
    const Recording tone = decode(effectTable(), key);
    ASSERT_FALSE(tone.empty()) << key;
    EXPECT_EQ(strongest(tone, kRows), kRows[place / 3]) << key;
    EXPECT_EQ(strongest(tone, kColumns), kColumns[place % 3]) << key;
  }
}

}  // namespace
}  // namespace merrowin

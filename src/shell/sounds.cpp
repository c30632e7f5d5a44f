/*
 * Plays music, ambience and effects on a channel each, looking sounds up by key in three tables.
 * Starting music or ambience stops what its channel played before, while an effect leaves the
 * previous one running. A key without a row starts nothing, so for music and ambience it means
 * silence.
 */
#include "shell/sounds.h"

#include <algorithm>

#include "juqing/line.h"
#include "platform/platform.h"
#include "shell/sound_tables.h"

namespace merrowin {
namespace {

Audio& audio() { return platform().audio; }

const SoundRow* findRow(SoundTable table, std::string_view key) {
  const auto row = std::ranges::find(table, key, &SoundRow::key);
  return row == table.end() ? nullptr : &*row;
}

const SoundRow* findMusic(std::string_view key) {
  if (key != kCreditsMusic) return findRow(musicTable(), key);
  const bool onRoute = Line::index >= 1 && Line::index <= std::ssize(kRouteThemes);
  // Routes count from 1 and the array from 0: route 6 takes element 5. Off a route there is no
  // theme, and the credits stay silent.
  return onRoute ? findRow(musicTable(), kRouteThemes[Line::index - 1]) : nullptr;
}

Audio::Channel start(const SoundRow& row, double volume) {
  return audio().play({std::string(row.sound), row.offsetMs, row.repeats, volume});
}

void startEffect(const SoundRow& row) {
  if (!row.ownVolume) {
    // With effects switched off, this row still starts, at volume 0. A row with its own volume is
    // skipped instead, as that volume would be heard.
    Sounds::bgs = start(row, Sounds::bgsVol);
  } else if (Sounds::bgsVol != 0) {
    Sounds::bgs = start(row, *row.ownVolume);
    Sounds::setBgsVol();
  }
}

}  // namespace

Sounds::Channel Sounds::f_bgm(std::string_view key) {
  // Asking for the current music again lets it play on without a restart.
  if (key == musicKey_) return bgm;
  musicKey_ = key;
  audio().stop(bgm);
  bgmSound.clear();
  if (const SoundRow* row = findMusic(key)) {
    bgmSound = row->sound;
    bgmPosition = row->offsetMs;
    bgmLoop = row->repeats;
    musicVolume_ = bgmVol == 0 ? 0 : row->ownVolume.value_or(bgmVol);
    bgm = start(*row, musicVolume_);
  }
  return bgm;
}

Sounds::Channel Sounds::f_bgh(std::string_view key) {
  audio().stop(bgh);
  const SoundRow* row = findRow(ambienceTable(), key);
  if (!row) return bgh;
  if (row->key == kSurgeAmbience) {
    startEffect(*row);
  } else {
    bgh = start(*row, bghVol);
  }
  return bgh;
}

Sounds::Channel Sounds::f_sound(std::string_view key) {
  if (key == kClear) audio().stop(bgs);
  if (const SoundRow* row = findRow(effectTable(), key)) startEffect(*row);
  return bgs;
}

void Sounds::playWater(int offsetMs) {
  audio().stop(bgh);
  bgh = start({.sound = kWaterSound, .offsetMs = offsetMs}, bghVol);
}

void Sounds::suspendMusic() { audio().stop(bgm); }

void Sounds::resumeMusic() {
  if (bgmSound.empty()) return;
  audio().stop(bgm);
  // Starts the track over from its beginning, at the volume it was last started with, so a row's
  // own volume is kept.
  bgm = audio().play({bgmSound, 0, bgmLoop, musicVolume_});
}

void Sounds::setBgmVol(double volume) {
  // Music asked for while switched off is playing at volume 0, and must not pass for music already heard.
  if (bgmVol == 0 && volume != 0) musicKey_.clear();
  bgmVol = volume;
}

// Ambience and effects share one switch. The new volume applies to sounds started from now on.
void Sounds::setBgsVol(double volume) { bghVol = bgsVol = volume; }

void Sounds::reset() {
  bgm = bgh = bgs = Audio::kNoChannel;
  bgmVol = bghVol = bgsVol = musicVolume_ = kVolumeOn;
  bgmSound.clear();
  bgmPosition = 0;
  bgmLoop = Audio::kEndless;
  musicKey_.clear();
}

}  // namespace merrowin

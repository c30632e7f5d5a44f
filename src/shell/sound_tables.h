#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace merrowin {

struct SoundRow {
  std::string_view key;
  std::string_view sound;
  int offsetMs = 0;
  int repeats = 1;
  /// Stands in for the channel's volume while that is switched on.
  std::optional<double> ownVolume;
};

using SoundTable = std::span<const SoundRow>;

SoundTable musicTable();
SoundTable ambienceTable();
SoundTable effectTable();

// The songs, whose keys are their titles.

/// The theme songs of routes 1 to 6, for the piano.
inline constexpr std::array<std::string_view, 6> kRouteThemes = {"初雪未落", "镜中舞步", "提灯的人",
                                                                 "纸飞机",   "紫藤花下", "长夜将尽"};
inline constexpr std::string_view kRoute1InsertSong = "等风来";
inline constexpr std::string_view kRoute2FirstInsertSong = "未寄出的信";
inline constexpr std::string_view kRoute2SecondInsertSong = "红舞鞋";
inline constexpr std::string_view kPianoStudy = "窗上的雨";

/// Has no row: it stands for the theme song of the current route.
inline constexpr std::string_view kCreditsMusic = "m_片尾曲";
/// Asked for as an ambience, but played as an effect.
inline constexpr std::string_view kSurgeAmbience = "电流";
inline constexpr std::string_view kWaterSound = "sounds/water";

}  // namespace merrowin

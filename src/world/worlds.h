#pragma once

#include <string_view>

/// The same rooms exist in several worlds. `Main::world` names the one in force.
namespace merrowin::worlds {

inline constexpr std::string_view kNormal = "一般";
inline constexpr std::string_view kPast = "过去";
inline constexpr std::string_view kNightmare = "梦魇";

// The four dark worlds of the mansion, which are explored by flashlight.
inline constexpr std::string_view kCai = "采";
inline constexpr std::string_view kSheng = "生";
inline constexpr std::string_view kZhe = "折";
inline constexpr std::string_view kGe = "割";

constexpr bool isDark(std::string_view world) {
  return world == kCai || world == kSheng || world == kZhe || world == kGe;
}

}  // namespace merrowin::worlds

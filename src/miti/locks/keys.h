#pragma once

#include <string_view>

#include "stage/clip.h"

/// What the keypads have in common.
namespace merrowin::keys {

inline constexpr std::string_view kAccepted = "密码正确。";
inline constexpr std::string_view kAcceptedAndUnlocked = "密码正确，门锁解除。";

/// The sign of each route, from route 1.
inline constexpr std::string_view kRouteSigns = "!@#$%^";
/// Its letter.
inline constexpr std::string_view kRouteLetters = "SAMPLE";

constexpr char digit(int number) { return static_cast<char>('0' + number); }

/// Lets a key sink and spring back.
inline void dip(const Clip& key) { key.gotoAndPlay(2); }

}  // namespace merrowin::keys

#pragma once

#include <string>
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

/// Digits as they are written on a cheque, so that a clue can spell a code without showing it plainly: "729" is
/// "柒贰玖". Anything but a digit is left out.
inline std::string capitalDigits(std::string_view digits) {
  static constexpr std::string_view kCapitals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
  std::string written;
  for (const char digit : digits) {
    if (digit >= '0' && digit <= '9') written += kCapitals[digit - '0'];
  }
  return written;
}

/// Lets a key sink and spring back.
inline void dip(const Clip& key) { key.gotoAndPlay(2); }

}  // namespace merrowin::keys

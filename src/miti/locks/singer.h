#pragma once

#include <algorithm>
#include <string>

#include "miti/greeter.h"

/// The singer of the flat's poster, whose number the switches below it and the locked converter both want in binary.
namespace merrowin::singer {

inline constexpr int kIndex = 48;
inline constexpr std::size_t kSwitches = 6;
/// What the poster asks to be set, by variant from 1.
inline constexpr int kNumbers[] = {22, 56};

/// The switches for a variant, most significant first; empty while none is drawn.
inline std::string pattern(int variant) {
  if (variant < 1 || variant > static_cast<int>(std::size(kNumbers))) return "";
  const std::string bits = Greeter::decimalToBinary(kNumbers[variant - 1]);
  return std::string(kSwitches - std::min(kSwitches, bits.size()), '0') + bits;
}

}  // namespace merrowin::singer

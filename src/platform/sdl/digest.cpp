/*
 * Hashes the bytes in one `MD5Data` call and copies its null-terminated digits into a string.
 */
#include "platform/sdl/digest.h"

#include <md5.h>

#include <array>

namespace merrowin::sdl {

std::string md5(std::string_view text) {
  std::array<char, MD5_DIGEST_STRING_LENGTH> hex;
  return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), hex.data());
}

}  // namespace merrowin::sdl

#include "core/base64.h"

#include <array>

namespace merrowin::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto kValues = [] {
  std::array<signed char, 256> values{};
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  return values;
}();

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  std::uint32_t pending = 0;
  int pendingBits = 0;
  for (const std::uint8_t byte : bytes) {
    pending = pending << 8 | byte;
    for (pendingBits += 8; pendingBits >= 6; pendingBits -= 6) *out++ = kAlphabet[pending >> (pendingBits - 6) & 63];
  }
  if (pendingBits > 0) *out = kAlphabet[pending << (6 - pendingBits) & 63];
  return text;
}

std::string encode(std::string_view text) {
  return encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

  std::vector<std::uint8_t> bytes(text.size() * 3 / 4);
  std::uint8_t* out = bytes.data();
  std::uint32_t pending = 0;
  int pendingBits = 0;
  for (const char letter : text) {
    const int value = kValues[static_cast<unsigned char>(letter)];
    if (value < 0) return std::nullopt;
    pending = pending << 6 | static_cast<std::uint32_t>(value);
    pendingBits += 6;
    if (pendingBits >= 8) {
      pendingBits -= 8;
      *out++ = static_cast<std::uint8_t>(pending >> pendingBits);
    }
  }
  return bytes;
}

}  // namespace merrowin::base64

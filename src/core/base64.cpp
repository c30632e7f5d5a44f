/*
 * Turns bytes into padded Base64 text and back. Both directions handle full groups, three bytes or
 * four letters, in a main loop and leave a shorter rest to a tail step. They share one alphabet:
 * encoding indexes it by six-bit values, and decoding uses the reverse table built from it at
 * compile time. Decoding gives up as soon as it meets a letter outside the alphabet.
 */
#include "core/base64.h"

#include <array>

namespace merrowin::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr auto kValues = [] {
  std::array<signed char, 256> values{};
  // -1 marks bytes outside the alphabet, the padding sign included.
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  return values;
}();

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
  // The text starts out full of '=', so the tail step writes letters only and finds the padding in
  // place: the single byte 0x4D gives "TQ==".
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* out = text.data();
  const std::uint8_t* in = bytes.data();
  const std::uint8_t* const whole = in + bytes.size() / 3 * 3;
  const char* const letters = kAlphabet.data();
  // Each group is read whole before any letter is written, which may not change it.
  for (; in != whole; in += 3, out += 4) {
    const std::uint32_t group = std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
    const char first = letters[group >> 18], second = letters[group >> 12 & 63], third = letters[group >> 6 & 63],
               fourth = letters[group & 63];
    out[0] = first;
    out[1] = second;
    out[2] = third;
    out[3] = fourth;
  }
  if (const std::size_t left = bytes.size() % 3; left > 0) {
    const std::uint32_t group = std::uint32_t{in[0]} << 16 | (left == 2 ? std::uint32_t{in[1]} << 8 : 0);
    out[0] = letters[group >> 18];
    out[1] = letters[group >> 12 & 63];
    if (left == 2) out[2] = letters[group >> 6 & 63];
  }
  return text;
}

std::string encode(std::string_view text) {
  return encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // A third sign stays and is refused by the table. "TQ==" leaves two letters, for which 2 * 3 / 4
  // makes room for one byte.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

  std::vector<std::uint8_t> bytes(text.size() * 3 / 4);
  std::uint8_t* out = bytes.data();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  // Four letters make three bytes.
  std::size_t left = text.size();
  for (; left >= 4; left -= 4, in += 4, out += 3) {
    const int a = kValues[in[0]], b = kValues[in[1]], c = kValues[in[2]], d = kValues[in[3]];
    // The OR is negative as soon as one of the four is -1.
    if ((a | b | c | d) < 0) return std::nullopt;
    const auto group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
    out[0] = static_cast<std::uint8_t>(group >> 16);
    out[1] = static_cast<std::uint8_t>(group >> 8);
    out[2] = static_cast<std::uint8_t>(group);
  }
  // Two or three letters may remain. Two bring 12 bits: one byte goes out, and the last 4 bits are
  // dropped.
  std::uint32_t pending = 0;
  int pendingBits = 0;
  for (; left > 0; --left, ++in) {
    const int value = kValues[*in];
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

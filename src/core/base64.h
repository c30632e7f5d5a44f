#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::base64 {

std::string encode(std::span<const std::uint8_t> bytes);
std::string encode(std::string_view text);
/// Nothing when the text is not Base64.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace merrowin::base64

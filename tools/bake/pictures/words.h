#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr std::string_view kSpace = " \t\r\n";

std::string_view trim(std::string_view text);

/// The trimmed pieces between `separator`s, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The non-empty pieces between any of `separators`.
std::vector<std::string> words(std::string_view text, std::string_view separators = kSpace);

std::optional<double> asNumber(std::string_view text);

/// These throw `BadValue`.
double parseNumber(std::string_view text);
int parseInteger(std::string_view text);
/// Numbers as SVG lists them: apart by spaces, commas or their signs.
std::vector<double> parseNumbers(std::string_view text);

/// At most six decimals, without trailing zeros.
std::string formatNumber(double value);

/// Orders "9" before "10".
bool naturalLess(std::string_view a, std::string_view b);

std::string inQuotes(std::string_view text);

}  // namespace bake

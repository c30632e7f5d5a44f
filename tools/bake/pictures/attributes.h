#pragma once

#include <string_view>

#include "stage/symbol.h"

/// Readers for the values of attributes. All throw `BadValue`.
namespace bake {

namespace art = merrowin::art;
using merrowin::Color;
using merrowin::Matrix;
using merrowin::Rect;

/// Where "2-" ends until the clip's frame count is known.
inline constexpr int kOpenEnd = 100000;

int parseFrame(std::string_view text);
art::FrameSet parseFrames(std::string_view text);
/// Nothing when the two have no frame in common.
std::optional<art::FrameSet> commonFrames(const art::FrameSet& a, const art::FrameSet& b);

Matrix parseTransform(std::string_view text);
std::string formatTransform(const Matrix& matrix);
Rect parseRect(std::string_view text);
Color parseColor(std::string_view text);
art::Mouse parseMouse(std::string_view text);
art::Tween parseTween(std::string_view text);

}  // namespace bake

/*
 * Reads the text of SVG and `data-` attributes into frames, matrices, rectangles, colours and
 * tweens; `formatTransform` alone goes the other way, from a matrix to text. Each reader cuts its
 * text at separators and hands the pieces to a smaller one, as `parseTransform` does with
 * `transformStep` and `parseTween` with `parseFrame` and `tracksNamed`. Nothing is kept between
 * calls but a constant table of track names. A frame set without ranges stands for no restriction,
 * which `commonFrames` relies on.
 */
#include "attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "element.h"
#include "words.h"

namespace bake {
namespace {

Matrix transformStep(std::string_view name, const std::vector<double>& n) {
  const size_t count = n.size();
  // Called only once the count is known to be 1, since `n` may be empty.
  const auto slope = [&] { return std::tan(n[0] * std::numbers::pi / 180); };
  if (name == "matrix" && count == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (name == "translate" && (count == 1 || count == 2)) return {.x = n[0], .y = count == 2 ? n[1] : 0};
  // With a single number `n.back()` is `n[0]` again, so scale(2) stretches both ways alike.
  if (name == "scale" && (count == 1 || count == 2)) return {.a = n[0], .d = n.back()};
  if (name == "rotate" && count == 1) return Matrix::placing({}, n[0], 1, 1);
  // Moves the pivot to the origin first and places the turned result back at the pivot, which thus
  // stays where it is.
  if (name == "rotate" && count == 3) return Matrix::placing({n[1], n[2]}, n[0], 1, 1) * Matrix{.x = -n[1], .y = -n[2]};
  if (name == "skewX" && count == 1) return {.c = slope()};
  if (name == "skewY" && count == 1) return {.b = slope()};
  throw BadValue("no transform " + inQuotes(name) + " takes " + std::to_string(count) + " numbers");
}

// The reference points into a static table and stays valid after the call. "scale" names two
// tracks, so one setting can feed both.
const std::vector<art::Tween::Track>& tracksNamed(const std::string& name) {
  using enum art::Tween::Track;
  static const std::map<std::string, std::vector<art::Tween::Track>> kTracks = {
      {"x", {X}},           {"y", {Y}},           {"rotation", {Rotation}}, {"scale", {ScaleX, ScaleY}},
      {"scaleX", {ScaleX}}, {"scaleY", {ScaleY}}, {"alpha", {Alpha}}};
  const auto found = kTracks.find(name);
  if (found == kTracks.end()) throw BadValue("a tween cannot move " + inQuotes(name));
  return found->second;
}

}  // namespace

int parseFrame(std::string_view text) {
  const auto frame = asNumber(text);
  // The range is checked before the cast, which would be undefined for a number too large for an
  // int. `kOpenEnd` itself is refused, so that it can only come from an open range.
  if (!frame || *frame < 1 || *frame >= kOpenEnd || *frame != std::floor(*frame)) {
    throw BadValue(inQuotes(text) + " is not a frame");
  }
  return static_cast<int>(*frame);
}

// "2-5, 8 12-" gives 2 to 5, 8 to 8 and 12 to `kOpenEnd`. A word without a dash has one end, which
// serves as both first and last.
art::FrameSet parseFrames(std::string_view text) {
  art::FrameSet frames;
  for (const std::string& word : words(text, ", \t\r\n")) {
    const std::vector<std::string> ends = split(word, '-');
    const int first = parseFrame(ends.front());
    const int last = ends.back().empty() ? kOpenEnd : parseFrame(ends.back());
    if (ends.size() > 2 || last < first) throw BadValue(inQuotes(word) + " is not a range of frames");
    frames.ranges.emplace_back(first, last);
  }
  if (frames.ranges.empty()) throw BadValue("the list of frames is empty");
  return frames;
}

// An empty set gives way to the other one. Otherwise each pair of ranges that overlap adds its
// overlap: 1-4 and 8-10 against 3-9 give 3-4 and 8-9. No overlap must not come back as an empty
// set, which would mean no restriction, hence the optional.
std::optional<art::FrameSet> commonFrames(const art::FrameSet& a, const art::FrameSet& b) {
  if (a.ranges.empty()) return b;
  if (b.ranges.empty()) return a;
  art::FrameSet common;
  for (const auto& [firstA, lastA] : a.ranges) {
    for (const auto& [firstB, lastB] : b.ranges) {
      if (firstA <= lastB && firstB <= lastA)
        common.ranges.emplace_back(std::max(firstA, firstB), std::min(lastA, lastB));
    }
  }
  return common.ranges.empty() ? std::nullopt : std::optional(common);
}

// Cutting at ')' leaves pieces such as "translate(3 4", and an empty one after the last bracket.
// Steps multiply on the right, so the last one written acts on a point first. Empty text gives the
// default matrix.
Matrix parseTransform(std::string_view text) {
  Matrix matrix;
  for (const std::string& step : split(text, ')')) {
    if (step.empty()) continue;
    const std::vector<std::string> halves = split(step, '(');
    const std::vector<std::string> name = words(halves.front(), ", \t\r\n");
    if (halves.size() != 2 || name.size() != 1) throw BadValue(inQuotes(text) + " is not a transform");
    matrix = matrix * transformStep(name.front(), parseNumbers(halves.back()));
  }
  return matrix;
}

std::string formatTransform(const Matrix& m) {
  std::string text = "matrix(";
  for (const double entry : {m.a, m.b, m.c, m.d, m.x, m.y}) text.append(formatNumber(entry)).append(" ");
  // Overwrites the space after the last entry.
  text.back() = ')';
  return text;
}

Rect parseRect(std::string_view text) {
  const std::vector<double> n = parseNumbers(text);
  if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw BadValue(inQuotes(text) + " is not \"x y width height\"");
  return {n[0], n[1], n[2], n[3]};
}

Color parseColor(std::string_view text) {
  if (text == "black") return 0x000000;
  if (text == "white") return 0xffffff;
  Color color = 0;
  const char* end = text.data() + text.size();
  // The whole text after '#' must be hexadecimal, and only six or three digits pass below.
  if (text.starts_with('#') && std::from_chars(text.data() + 1, end, color, 16).ptr == end) {
    if (text.size() == 7) return color;
    // Spreads the three digits over the bytes and doubles each: #c9a becomes 0x0c090a, and times
    // 0x11 that is 0xcc99aa.
    if (text.size() == 4) return ((color & 0xf00) << 8 | (color & 0xf0) << 4 | (color & 0xf)) * 0x11;
  }
  throw BadValue(inQuotes(text) + " is not a colour like #c9a85c");
}

art::Mouse parseMouse(std::string_view text) {
  if (text == "none") return art::Mouse::None;
  if (text == "self") return art::Mouse::Self;
  throw BadValue("data-mouse is \"none\" or \"self\", not " + inQuotes(text));
}

art::Tween parseTween(std::string_view text) {
  art::Tween tween;
  for (const std::string& step : split(text, ';')) {
    if (step.empty()) continue;
    const std::vector<std::string> halves = split(step, ':');
    if (halves.size() != 2) throw BadValue("a tween's step reads \"frame: key=value\", not " + inQuotes(step));
    const int frame = parseFrame(halves.front());
    std::vector<std::string> settings = words(halves.back());
    // "ease" may stand anywhere among a step's settings and holds for every key of that step.
    const bool ease = std::erase(settings, "ease") > 0;
    for (const std::string& setting : settings) {
      const std::vector<std::string> sides = split(setting, '=');
      for (const auto track : tracksNamed(sides.front())) {
        tween.tracks[track].push_back({frame, parseNumber(sides.back()), ease});
      }
    }
  }
  // Steps may be written in any order. The sort is stable, so keys of the same frame stay as
  // written.
  for (auto& keys : tween.tracks) std::ranges::stable_sort(keys, {}, &art::Tween::Key::frame);
  return tween;
}

}  // namespace bake

/*
 * Replaces the marks `data-brush` and `data-cel` by ordinary paths, groups and clips. `spellOut`
 * walks the tree from the leaves up, and on one element it brushes before it shades, because
 * `shade` copies a shape and needs its final outline. A brush stroke goes from path data to evenly
 * spaced points and then to a closed outline around them. The count of cels runs through the whole
 * file, which keeps the clip ids within it distinct.
 */
#include "brushwork.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "sets/mesh.h"
#include "words.h"

namespace bake {
namespace {

using sets::Vec2;
using Line = std::vector<Vec2>;

// With 32 steps and 6 for each cap, an outline has 32 + 6 + 32 + 6 = 76 points.
constexpr int kSteps = 32;
constexpr int kCapSteps = 6;
constexpr const char* kShadeColour = "#5c3468";
constexpr const char* kShadeOpacity = ".27";

/// `kSteps` + 1 evenly spaced points along the line, with its corners softened.
Line evenlySpaced(const Line& line) {
  // The length of the line up to each of its points.
  std::vector<float> reached{0};
  for (size_t k = 1; k < line.size(); ++k) reached.push_back(reached.back() + length(line[k] - line[k - 1]));
  Line even{line.front()};
  for (int step = 1; step < kSteps; ++step) {
    const float distance = reached.back() * static_cast<float>(step) / kSteps;
    // Finds the first point at or beyond the distance, then goes back from it. With points at 0, 3
    // and 10, the middle at 5 lies 5/7 of the way back from the last. The point before is nearer
    // than the distance, so repeated points cannot cause a division by zero.
    const auto k = static_cast<size_t>(std::ranges::lower_bound(reached, distance) - reached.begin());
    even.push_back(line[k] + (line[k - 1] - line[k]) * ((reached[k] - distance) / (reached[k] - reached[k - 1])));
  }
  even.push_back(line.back());
  // Each inner point moves halfway towards the mean of its neighbours, twice; the two ends stay
  // put.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 1; k < kSteps; ++k) even[k] = (even[k - 1] + even[k + 1]) * .25f + even[k] * .5f;
  }
  return even;
}

/// One width is that of the middle, between two points; several are spread along the stroke and joined by a spline.
double widthAt(const std::vector<double>& widths, double along) {
  // The power of a negative number would be NaN, hence the floor at zero.
  if (widths.size() == 1) return widths.front() * std::pow(std::max(0.0, std::sin(along * std::numbers::pi)), .8);
  const int last = static_cast<int>(widths.size()) - 1;
  // The end of the stroke belongs to the last piece, with `t` at 1. Widths 2, 6 and 4 give 6
  // halfway and 4 at the end.
  const int k = std::min(static_cast<int>(along * last), last - 1);
  const auto at = [&](int index) { return widths[static_cast<size_t>(std::clamp(index, 0, last))]; };
  const double t = along * last - k, a = at(k - 1), b = at(k), c = at(k + 1), d = at(k + 2);
  // A Catmull-Rom spline, which passes through the given widths but may swing below zero between
  // them.
  return std::max(0.0, b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2);
}

/// Up one side of the stroke, round its end, back down the other and round its start.
std::string outlineOf(const Line& spine, const std::vector<double>& widths) {
  std::string data;
  // `halfTurns` turns the point about the spine: 0 is one side, .5 straight ahead, 1 the other
  // side and 1.5 behind.
  const auto addEdge = [&](int step, double halfTurns) {
    const auto at = [&](int k) { return spine[static_cast<size_t>(std::clamp(k, 0, kSteps))]; };
    const Vec2 heading = at(step + 1) - at(step - 1);
    const double angle = std::atan2(heading.y, heading.x) + (halfTurns - .5) * std::numbers::pi;
    const double radius = widthAt(widths, 1.0 * step / kSteps) / 2;
    const auto rounded = [](double value) { return formatNumber(std::round(value * 100) / 100); };
    data += data.empty() ? "M" : " ";
    data += rounded(at(step).x + radius * std::cos(angle)) + " " + rounded(at(step).y + radius * std::sin(angle));
  };
  // Each loop stops short of the point with which the next one starts, and "Z" joins the last to
  // the first. After "M", SVG reads further pairs as lines.
  for (int step = 0; step < kSteps; ++step) addEdge(step, 0);
  for (int k = 0; k < kCapSteps; ++k) addEdge(kSteps, 1.0 * k / kCapSteps);
  for (int step = kSteps; step > 0; --step) addEdge(step, 1);
  for (int k = 0; k < kCapSteps; ++k) addEdge(0, 1 + 1.0 * k / kCapSteps);
  return data + "Z";
}

std::vector<Line> strokesOf(std::string data) {
  std::ranges::replace(data, '\n', ' ');
  try {
    return sets::mesh::parsePath(data);
  } catch (const sets::Error& error) {
    throw BadValue(error.what());
  }
}

// Each stroke becomes a closed outline of its own within the same `d`. The mark is then erased,
// since a remaining `data-` attribute would count as structure when the document is cut.
void brush(Element& path) {
  const std::vector<double> widths = parseNumbers(path.get("data-brush"));
  if (widths.empty()) throw BadValue("a brush needs a width");
  std::string data;
  for (const Line& stroke : strokesOf(path.get("d"))) {
    if (stroke.size() < 2) throw BadValue("a brush stroke must end away from where it starts");
    data += outlineOf(evenlySpaced(stroke), widths);
  }
  path.set("d", data);
  path.erase("data-brush");
}

Element with(Element element, std::initializer_list<std::pair<const char*, std::string>> attributes) {
  for (const auto& [name, value] : attributes) element.set(name, value);
  return element;
}

/// The group takes over the shape's id and structure, which then stand for the shading too.
Element groupRound(Element shape) {
  Element group{.tag = "g", .line = shape.line};
  // The attributes are taken out first, because `set` puts some of them back into the same shape.
  for (const auto& [name, value] : std::exchange(shape.attributes, {})) {
    (name == "id" || name.starts_with("data-") ? group : shape).set(name, value);
  }
  group.children = {std::move(shape)};
  return group;
}

/// The cel becomes its shape's fill, then whatever lies inside it, then the shape's outline.
void shade(Element& cel, const std::string& clipId) {
  const std::vector<double> depth = parseNumbers(cel.get("data-cel"));
  if (!depth.empty() && depth.size() != 2) throw BadValue("a cel's shade is given as x and y");
  cel.erase("data-cel");
  if (cel.tag != "g") cel = groupRound(cel);
  if (cel.children.empty()) throw BadValue("a cel starts with its shape");

  // `flat` keeps the shape's id; the other copies lose it, so that it stays unique.
  const Element flat = with(cel.children.front(), {{"stroke", "none"}});
  Element copy = cel.children.front();
  copy.erase("id");
  const Element bare = with(copy, {{"stroke", "none"}});
  Element inside{.tag = "g", .attributes = {{"clip-path", "url(#" + clipId + ")"}}, .line = cel.line};
  if (!depth.empty()) {
    // The shape is laid down in the shade's colour, then again in its own, shifted by the negative
    // depth. With "3 4" it moves by -3 and -4, which leaves the shade showing at the right and
    // lower edges. Standing in front of the shape's own transform, the shift is measured in the
    // group's axes.
    const std::string shift = "translate(" + formatNumber(-depth[0]) + " " + formatNumber(-depth[1]) + ") ";
    inside.children = {with(bare, {{"fill", kShadeColour}, {"fill-opacity", kShadeOpacity}}),
                       with(bare, {{"transform", shift + bare.get("transform")}})};
  }
  inside.children.insert(inside.children.end(), cel.children.begin() + 1, cel.children.end());
  const Element clip{.tag = "clipPath", .attributes = {{"id", clipId}}, .children = {bare}, .line = cel.line};
  // The order is that of painting: the outline comes last, so that nothing inside covers it.
  cel.children = {clip, flat, inside, with(copy, {{"fill", "none"}})};
}

/// Kit files share their ids, so a clip is named after its file, in characters that any id may have.
std::string prefixOf(const std::filesystem::path& file) {
  return "cel" + std::to_string(std::hash<std::string>{}((file.parent_path().filename() / file.stem()).string())) + "-";
}

void spellOut(Element& element, const std::filesystem::path& file, int& cels, Problems& problems) {
  // Children first, so that a cel finds the brush strokes within it already spelled out.
  for (Element& child : element.children) spellOut(child, file, cels, problems);
  problems.guard(file, element.line, [&] {
    if (element.has("data-brush")) brush(element);
    if (element.has("data-cel")) shade(element, prefixOf(file) + std::to_string(++cels));
  });
}

}  // namespace

void spellOutBrushwork(Element& root, const std::filesystem::path& file, Problems& problems) {
  int cels = 0;
  spellOut(root, file, cels, problems);
}

}  // namespace bake

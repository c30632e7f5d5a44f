#include "lineage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "motion.h"
#include "words.h"

namespace bake {
namespace {

constexpr double kUsualDensity = 2;

double magnification(const Matrix& m) {
  const double most = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // A part that starts with no size is one that the code will enlarge.
  return most > 0.01 ? most : 1;
}

}  // namespace

size_t Lineage::space() const {
  size_t position = size() - 1;
  while (!all_[position].moves()) --position;
  return position;
}

Matrix Lineage::between(size_t outer, size_t inner) const {
  Matrix matrix;
  for (size_t i = outer + 1; i <= inner; ++i) matrix = matrix * all_[i].transform;
  return matrix;
}

std::optional<std::string> Lineage::inherited(std::string_view name) const {
  for (size_t i = size(); i-- > 0;) {
    if (const std::string* value = all_[i].element->find(name)) return *value;
  }
  return std::nullopt;
}

double Lineage::paintedOpacity() const {
  double opacity = 1;
  for (const Ancestor& ancestor : all_) {
    if (!ancestor.fades()) opacity *= parseNumber(ancestor.element->get("opacity", "1"));
  }
  return opacity;
}

double Lineage::density() const {
  size_t from = size() - 1;
  while (from > 0 && !all_[from].element->has("data-scale")) --from;
  const std::string* wanted = all_[from].element->find("data-scale");
  const double density = (wanted ? parseNumber(*wanted) : kUsualDensity) * magnification(between(from, space()));
  if (density <= 0) throw BadValue("data-scale must be above 0");
  // Rounded, so that the turned copies of a part share one drawing.
  return std::max(0.01, std::round(density * 100) / 100);
}

std::vector<Element> Lineage::shells() const {
  const size_t own = space();
  std::vector<Element> shells;
  Matrix current;  // From the coordinates inside the latest shell to the drawing's.
  for (size_t i = 0; i < size(); ++i) {
    Element& shell = shells.emplace_back(all_[i].element->shell());
    if (all_[i].fades()) shell.erase("opacity");
    if (i > own) continue;

    // An outer effect is applied in the coordinates that it was written for. A filter can do without the position,
    // and then equal parts in different places still share one drawing.
    const bool cuts = shell.has("clip-path") || shell.has("mask");
    Matrix wanted = i == own || cuts || shell.has("filter") ? between(i, own).inverse().value_or(Matrix{}) : current;
    if (!cuts && shell.has("filter")) wanted.x = wanted.y = 0;
    shell.erase("transform");
    if (wanted != current) shell.set("transform", formatTransform(current.inverse().value_or(Matrix{}) * wanted));
    current = wanted;
  }
  shells.front().tag = "g";
  for (const char* name : {"viewBox", "width", "height", "version"}) shells.front().erase(name);
  return shells;
}

void Lineage::place(art::Child& child, size_t clip, size_t position) const {
  child.transform = between(clip, position);
  std::vector<Motion> motions;
  for (size_t i = clip + 1; i <= position; ++i) {
    if (all_[i].tween) motions.push_back({*all_[i].tween, between(i, position)});
  }
  if (motions.empty()) return;
  child.tween = combined(motions);
  if (!all_[position].tween || all_[position].tween->tracks[art::Tween::Alpha].empty()) {
    fade(child, std::exchange(child.alpha, 1));
  }
}

}  // namespace bake

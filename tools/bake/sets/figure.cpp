#include "figure.h"

#include <algorithm>
#include <cmath>

#include "textures.h"

namespace sets::mesh {
namespace {

constexpr float kStep = 2;  ///< The grid's spacing, in centimetres.

/// A part of the body as a half ellipsoid on the top, for a top 204 by 88 and a chest 24 high: its middle, its
/// half length and half width, and its height. A part off the middle has a twin on the other side.
struct Part {
  float x, y, length, width, height;
};
constexpr Part kBody[] = {
    {-78, 0, 11, 9.5f, 17},   // the head, lying back
    {-74, 0, 7, 6, 18},       // the brow and the nose
    {-63, 0, 7, 6.5f, 9},     // the neck
    {-49, 0, 12, 21, 14},     // the shoulders
    {-33, 0, 21, 18, 24},     // the chest
    {-9, 0, 20, 16, 19},      // the belly
    {9, 0, 17, 18, 17},       // the hips
    {-33, 18, 20, 6.5f, 11},  // the upper arms, along the sides
    {-4, 19, 17, 6, 10},      // the forearms
    {14, 18, 7, 5.5f, 8},     // the hands
    {27, 9, 21, 8.5f, 14},    // the thighs
    {46, 8.5f, 9, 6.5f, 12},  // the knees
    {59, 8, 14, 5.5f, 9},     // the shins
    {71, 9.5f, 8, 6.5f, 18},  // the feet, standing up
};

/// The parts run into each other without a notch, as a body's do.
float bodyAt(Vec2 p, Vec3 scale) {
  float sum = 0;
  for (const Part& part : kBody) {
    for (const float side : {1.f, -1.f}) {
      const float dx = (p.x - part.x * scale.x) / (part.length * scale.x);
      const float dy = (p.y - side * part.y * scale.y) / (part.width * scale.y);
      const float r = dx * dx + dy * dy;
      if (r < 1) sum += std::pow(part.height * scale.z * std::sqrt(1 - r), 4.f);
      if (part.y == 0) break;
    }
  }
  return std::sqrt(std::sqrt(sum));
}

}  // namespace

LyingFigure::LyingFigure(Vec2 half, float chest, std::uint32_t seed) : half_(half) {
  columns_ = static_cast<int>(std::ceil(2 * half.x / kStep)) + 1;
  rows_ = static_cast<int>(std::ceil(2 * half.y / kStep)) + 1;
  const Vec3 scale{half.x / 102, half.y / 44, chest / 24};
  const auto point = [&](int i, int j) { return Vec2{-half.x + i * kStep, -half.y + j * kStep}; };
  const auto index = [&](int i, int j) { return j * columns_ + i; };
  const auto offset = static_cast<float>(seed % 997);

  std::vector<float> body(static_cast<std::size_t>(columns_ * rows_));
  float highest = 0;
  for (int j = 0; j < rows_; ++j)
    for (int i = 0; i < columns_; ++i) highest = std::max(highest, body[index(i, j)] = bodyAt(point(i, j), scale));

  // The cloth falls from whatever holds it up, no steeper than it can hang; folds fan out from there.
  constexpr float kSlope = 1.5f;
  const int reach = static_cast<int>(std::ceil(highest / kSlope / kStep));
  cloth_.assign(body.size(), 0);
  for (int j = 0; j < rows_; ++j) {
    for (int i = 0; i < columns_; ++i) {
      const Vec2 p = point(i, j);
      const float slope = kSlope + .3f * smoothNoise(p.x / 30 + offset, p.y / 30);
      float best = 0;
      Vec2 holder = p;
      for (int n = std::max(j - reach, 0); n <= std::min(j + reach, rows_ - 1); ++n) {
        for (int m = std::max(i - reach, 0); m <= std::min(i + reach, columns_ - 1); ++m) {
          const float height = body[index(m, n)] - slope * length(point(m, n) - p);
          if (height > best) best = height, holder = point(m, n);
        }
      }
      const float loose = length(p - holder);
      const Vec2 out = loose > 0 ? (p - holder) * (9 / loose) : Vec2{};
      const float ridge = 1 - std::abs(2 * smoothNoise((holder.x + out.x) / 10 + offset, (holder.y + out.y) / 10) - 1);
      const float fold = 2.2f * scale.z * ramp(3, 14, loose) * ramp(0, 6, best) * (ridge * ridge * ridge - .25f);
      cloth_[index(i, j)] = std::max(best + fold, 0.f);
    }
  }

  // What the cloth takes up going over the figure, it lacks where it hangs; a third of it goes to each edge.
  const auto takenUp = [&](int count, auto heightAt) {
    float extra = 0;
    for (int k = 1; k < count; ++k) extra += std::hypot(kStep, heightAt(k) - heightAt(k - 1)) - kStep;
    return extra / 3;
  };
  for (int j = 0; j < rows_; ++j)
    endShortening_.push_back(takenUp(columns_, [&](int i) { return cloth_[index(i, j)]; }));
  for (int i = 0; i < columns_; ++i)
    sideShortening_.push_back(takenUp(rows_, [&](int j) { return cloth_[index(i, j)]; }));
}

float LyingFigure::lift(Vec2 at) const {
  const auto value = [&](int i, int j) {
    return cloth_[std::clamp(j, 0, rows_ - 1) * columns_ + std::clamp(i, 0, columns_ - 1)];
  };
  const float u = (at.x + half_.x) / kStep, v = (at.y + half_.y) / kStep;
  const int i = floorInt(u), j = floorInt(v);
  const float s = u - static_cast<float>(i), t = v - static_cast<float>(j);
  return mix(mix(value(i, j), value(i + 1, j), s), mix(value(i, j + 1), value(i + 1, j + 1), s), t);
}

float LyingFigure::shortening(Vec2 edge, Vec2 out) const {
  const float across = (edge.y + half_.y) / kStep, along = (edge.x + half_.x) / kStep;
  const auto line = [](const std::vector<float>& values, float at) {
    const int k = std::clamp(floorInt(at), 0, static_cast<int>(values.size()) - 1);
    const int next = std::min(k + 1, static_cast<int>(values.size()) - 1);
    return mix(values[k], values[next], saturate(at - k));
  };
  return std::abs(out.x) * line(endShortening_, across) + std::abs(out.y) * line(sideShortening_, along);
}

}  // namespace sets::mesh

/*
 * Merges the tweens of a child and the groups around it into one. For each frame poseAt multiplies
 * the motions into a matrix and takes it apart again into track values, which combined stores as
 * keys. All of this relies on a Pose having the order of the tracks.
 */
#include "motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using art::Tween;
using Pose = std::array<double, Tween::TrackCount>;

constexpr Pose kAtRest = {0, 0, 0, 1, 1, 1};

Pose poseAt(const std::vector<Motion>& motions, int frame) {
  Matrix m;
  double alpha = 1;
  for (const auto& [tween, inner] : motions) {
    const auto own = [&, &tween = tween](Tween::Track track) { return tween.valueAt(track, frame, kAtRest[track]); };
    const Matrix moved =
        Matrix::placing({own(Tween::X), own(Tween::Y)}, own(Tween::Rotation), own(Tween::ScaleX), own(Tween::ScaleY));
    // Goes from the child's coordinates to the tween's, moves there and comes back, so the result
    // applies inside the child's own transform.
    m = m * inner.inverse().value_or(Matrix{}) * moved * inner;
    alpha *= own(Tween::Alpha);
  }
  const double turn = std::atan2(m.b, m.a);
  // Keeps its sign: a mirrored matrix with a = -1 and d = 1 becomes a turn of 180 degrees with
  // scales 1 and -1.
  const double scaleY = m.d * std::cos(turn) - m.c * std::sin(turn);
  return {m.x, m.y, turn * 180 / std::numbers::pi, std::hypot(m.a, m.b), scaleY, alpha};
}

}  // namespace

Tween combined(const std::vector<Motion>& motions) {
  if (motions.size() == 1 && motions.front().inner == Matrix{}) return motions.front().tween;
  int lastFrame = 1;
  for (const Motion& motion : motions) {
    for (const auto& keys : motion.tween.tracks)
      lastFrame = keys.empty() ? lastFrame : std::max(lastFrame, keys.back().frame);
  }
  Tween tween;
  // Keys on every frame, because turns and shifts multiplied together do not change evenly between
  // the original keys.
  for (int frame = 1; frame <= lastFrame; ++frame) {
    const Pose pose = poseAt(motions, frame);
    for (size_t track = 0; track < pose.size(); ++track) tween.tracks[track].push_back({frame, pose[track]});
  }
  for (size_t track = 0; track < kAtRest.size(); ++track) {
    const auto rests = [&](const Tween::Key& key) { return std::abs(key.value - kAtRest[track]) < 1e-9; };
    if (std::ranges::all_of(tween.tracks[track], rests)) tween.tracks[track].clear();
  }
  return tween;
}

// Alpha keys from 0 to 1 with a factor of 0.5 run from 0 to 0.5, and the child's own alpha stays
// untouched.
void fade(art::Child& child, double factor) {
  if (!child.tween || child.tween->tracks[Tween::Alpha].empty()) {
    child.alpha *= factor;
    return;
  }
  for (Tween::Key& key : child.tween->tracks[Tween::Alpha]) key.value *= factor;
}

}  // namespace bake

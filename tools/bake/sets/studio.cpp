/*
 * Holds one built scene and answers where its tagged things appear in a camera's view and which
 * digest stands for that view. sight() checks the tags, traces an outline row by row through a
 * Tracer, and fits a parallelogram to the first tag's box. The two digest() methods hash the
 * inputs of a picture instead of painting it. The scene is built in the constructor and only read
 * afterwards; the Bvh follows at its first use.
 */
#include "studio.h"

#include <utility>

#include "builder.h"
#include "tracer.h"

namespace sets {
namespace {

constexpr float kLeastTarget = 24;  ///< What can be clicked is at least this many units across.
constexpr float kSunkDepth = 3;     ///< A thing this far behind a surface, as a decal may be, still counts as seen.

/// Stretches an outline that is too small to click, and keeps it inside the view.
void enlarge(std::vector<Vec2>& outline) {
  Bounds box;
  for (const Vec2 p : outline) box.add(Vec3{p.x, p.y, 0});
  if (box.size().x >= kLeastTarget && box.size().y >= kLeastTarget) return;
  const Vec3 half = upper(box.size(), {kLeastTarget, kLeastTarget, 0}) / 2;
  // The centre is kept half a box away from each border: with a half width of 12, a centre at x =
  // 5 moves to 12.
  const Vec3 c = lower(upper(box.centre(), half), Vec3{kViewWidth, kViewHeight, 0} - half);
  outline = {{c.x - half.x, c.y - half.y},
             {c.x + half.x, c.y - half.y},
             {c.x + half.x, c.y + half.y},
             {c.x - half.x, c.y + half.y}};
}

void fitFace(const Lens& lens, const Tag& tag, Sighting& sighting) {
  const Vec3 size = tag.bounds.size();
  const bool lying = size.z < size.y && size.z < size.x;
  // The corners go top left, top right, bottom left, bottom right, and the sums below rely on that
  // order. A box counts as lying only if its height is less than both other sides, so a cube shows
  // its front.
  const int corners[4] = {lying ? 6 : 4, lying ? 7 : 5, lying ? 4 : 0, lying ? 5 : 1};
  Vec2 p[4];
  for (int i = 0; i < 4; ++i) {
    const Vec3 seen = lens.project(tag.frame.point(tag.bounds.corner(corners[i])));
    p[i] = {seen.x, seen.y};
  }
  // Perspective makes opposite sides unequal, which an affine fit cannot follow, so each pair is
  // averaged: a top of 100 and a bottom of 120 give 110. The corner is then set so that the fit
  // keeps the mean of the four points.
  sighting.across = (p[1] - p[0] + p[3] - p[2]) * .5f;
  sighting.down = (p[2] - p[0] + p[3] - p[1]) * .5f;
  sighting.corner = (p[0] + p[1] + p[2] + p[3]) * .25f - (sighting.across + sighting.down) * .5f;
}

}  // namespace

Studio::Studio(Library& library, const std::string& name) : name_(name), scene_(Builder::build(library, name)) {}

const Bvh& Studio::bvh() const {
  // Threads that arrive during the first build wait for it. The Bvh is never replaced afterwards,
  // so the reference stays good as long as the Studio lives.
  std::call_once(built_, [this] { bvh_.emplace(scene_.triangles); });
  return *bvh_;
}

const Camera& Studio::camera(const std::string& name) const {
  const auto found = std::ranges::find(scene_.cameras, name, &Camera::name);
  if (found == scene_.cameras.end()) throw Error("the set '" + name_ + "' has no camera '" + name + "'");
  return *found;
}

void Studio::require(const Tags& tags) const {
  for (const std::string& tag : tags)
    if (std::ranges::count(scene_.tags, tag, &Tag::name) == 0)
      throw Error("the set '" + name_ + "' has no tag '" + tag + "'");
}

std::vector<Vec2> Studio::outline(const Camera& camera, const Tags& tags) const {
  const Lens lens(camera, kViewWidth);
  const Tracer tracer(scene_, bvh(), camera);
  std::vector<bool> own;
  Bounds bounds;
  for (const Piece& piece : scene_.pieces) {
    own.push_back(scene_.within(piece.tag, tags) && scene_.present(piece.tag, camera) && !tracer.struck(piece));
    if (own.back()) bounds.add(piece.bounds);
  }
  const auto seen = [&](int x, int y) {
    const Ray ray = lens.straightRay(x + .5f, y + .5f);
    const Hit hit = tracer.tagged(ray, own);
    // With a surface at 400, a thing at 402 still counts as seen and one at 404 does not. solid()
    // passes through glass, so things behind a window count too.
    return hit && hit.distance < tracer.solid(ray).distance + kSunkDepth;
  };
  // Each row is filled from its first to its last point, so that a ladder can be clicked between its rungs.
  const Region region = bounds.empty() ? Region{} : lens.cover({}, bounds);
  std::vector<Vec2> left, right;
  for (int y = region.top; y < region.bottom; ++y) {
    int first = region.left, last = region.right - 1;
    while (first <= last && !seen(first, y)) ++first;
    while (last > first && !seen(last, y)) --last;
    if (first > last) continue;
    // The outline stands one unit clear on both sides: pixels 10 to 19 cover 10 to 20, and give 9
    // and 21.
    left.push_back({first - 1.f, y + .5f});
    right.push_back({last + 2.f, y + .5f});
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  if (!left.empty()) enlarge(left);
  return left;
}

Sighting Studio::sight(const Camera& camera, const Tags& tags) const {
  require(tags);
  const Lens lens(camera, kViewWidth);
  // Needs at least one tag. require() has made sure that the search succeeds; origin and fit come
  // from this first tag alone, the outline from all of them.
  const Tag& tag = *std::ranges::find(scene_.tags, *tags.begin(), &Tag::name);
  const Vec3 origin = lens.project(tag.frame.origin);
  Sighting sighting{outline(showing(scene_, camera, tags), tags), {origin.x, origin.y}, 1 / lens.footprint(origin.z)};
  fitFace(lens, tag, sighting);
  return sighting;
}

std::uint64_t Studio::digest(const Camera& camera) const {
  Digest digest;
  digest.word(kPainterVersion).plain(scene_.air).plain(scene_.room);
  digest.plain(camera.frame).plain(camera.spread).plain(camera.shift).plain(camera.exposure);
  for (const Piece& piece : scene_.pieces)
    if (!piece.ghost && scene_.present(piece.tag, camera)) digest.word(piece.digest);
  // Takes its list by value, because the tag is overwritten before hashing. present() still gets
  // the old tag, while the digest does not depend on how tags are numbered.
  const auto addUntagged = [&](auto things) {
    for (auto& thing : things)
      if (scene_.present(std::exchange(thing.tag, kUntagged), camera)) digest.plain(thing);
  };
  addUntagged(scene_.holes);
  addUntagged(scene_.lights);
  // Decals are hashed field by field, since the text must count by its content. A new field that
  // affects the picture has to be added here.
  for (const Decal& d : scene_.decals)
    if (scene_.present(d.tag, camera))
      digest.plain(d.frame).plain(d.size).text(d.svg).plain(Vec3{d.opacity, d.wear, d.glow}).word(d.crisp);
  return digest.value;
}

std::uint64_t Studio::digest(const Camera& camera, const Tags& tags, bool withGhosts) const {
  Digest sum;
  sum.word(digest(camera)).word(digest(showing(scene_, camera, tags)));
  for (const Piece& piece : scene_.pieces)
    if (scene_.within(piece.tag, tags) && (withGhosts || !piece.ghost)) sum.word(piece.digest);
  for (const Tag& tag : scene_.tags)
    if (tags.contains(tag.name)) sum.plain(tag.frame).plain(tag.bounds);
  return sum.value;
}

}  // namespace sets

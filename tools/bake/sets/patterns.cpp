/*
 * Gives the paint colour of one point on a surface, from its material's pattern, its place in
 * centimetres and the size of a pixel there. patternColor turns the place to suit the grain and
 * the material's angle, then builds a Sampler and asks it for one colour. Many patterns go on to
 * find the block under the point with cell() and shade it by its distance to the joints. Variation
 * is drawn from the seed and the place, not from a running generator. Edges are softened by the
 * pixel size, so fine lines fade with distance.
 */
#include "surface.h"
#include "textures.h"

namespace sets {
namespace {

/// How much of a pixel `blur` wide a line of that width covers, `distance` away.
float line(float distance, float width, float blur) {
  return saturate((width / 2 - std::abs(distance)) / blur + .5f) * std::min(1.f, width / blur + .15f);
}

/// A place in a grid of blocks.
struct Cell {
  // Counted after the row's stagger, so the pair names one block and can key its chance.
  int column, row;
  Vec2 at;    ///< From the block's lower left corner.
  Vec2 edge;  ///< To the nearest joint, each way.
};

// Good for a single colour: parquet(), stones() and panels() change the place in the object
// itself, so a second call would start from another point. The material is held by reference and
// must outlive it.
class Sampler {
 public:
  Sampler(const Material& material, Vec2 uv, Vec2 blur, std::uint32_t seed)
      : material_(material),
        color_(material.color),
        size_(material.size),
        uv_(uv),
        blur_(blur),
        seed_(seed),
        offset_(textureOffset(seed)) {}

  Vec3 color() {
    switch (material_.pattern) {
      case Pattern::Plain: return color_;
      case Pattern::Plaster: return color_ * (.9f + .2f * cloud(70, 90));
      case Pattern::Concrete: return slabs(concrete());
      case Pattern::Wood: return grain(color_, 0);
      case Pattern::Planks: return planks();
      case Pattern::Parquet: return parquet();
      case Pattern::Tiles: return blocks(cell(0), color_, .13f, .7f, .5f);
      case Pattern::Checker: return checker();
      case Pattern::Bricks: return masonry(cell(.5f), 1.3f);
      case Pattern::Stones: return stones();
      case Pattern::Panels: return panels();
      case Pattern::Stripes: return stripes();
      case Pattern::Damask: return damask();
      case Pattern::Carpet: return carpet();
      case Pattern::Fabric: return color_ * (.88f + .12f * (cloud(14, 1.5f) + cloud(1.5f, 14)));
      case Pattern::Plaid: return plaid();
      case Pattern::Metal: return slabs(color_ * (.9f + .2f * cloud(9, 120)));
      case Pattern::Ribs: return ribs();
      case Pattern::Tread: return tread();
      case Pattern::Mesh:
        // The joints are the wires, 30% of the mesh width, and the openings take the second
        // colour. Seen from afar the openings fade to 60%, since a pixel then holds both.
        return mix(color_, second(.22f), (1 - joint(cell(0), size_.x * .3f)) * mix(.6f, 1.f, sharp(size_.x)));
      case Pattern::Hazard:
        // Along x + y a stripe of perpendicular width w measures about 1.4 w, hence the factor.
        return mix(color_, second(.16f), band(uv_.x + uv_.y, size_.x * 1.4f, .5f, blur_.x + blur_.y));
      case Pattern::Marble:
        // Veins run where the noise crosses .5, which makes thin winding lines instead of spots.
        return slabs(mix(color_, second(.68f), ramp(.05f, 0, std::abs(cloud(70, 110) - .5f)) * .6f));
      case Pattern::Earth: return earth();
      case Pattern::Water: return water();
    }
    return color_;
  }

 private:
  // Unequal scales stretch the noise. A large `shift` reads an unrelated part of it, so that two
  // layers do not line up; a tiny one gives nearly the same picture moved a little, as earth()
  // needs.
  float cloud(float across, float up, float shift = 0) const {
    return cloudNoise(uv_.x / across + offset_.x + shift, uv_.y / up + offset_.y + shift * 1.7f);
  }
  Vec3 second(float shade) const { return material_.second.x < 0 ? color_ * shade : material_.second; }
  /// 1 while a detail of that size is clearly bigger than a pixel.
  float sharp(float detail) const { return ramp(1.5f, 4, detail / std::max(blur_.x, blur_.y)); }
  // The salt gives one block separate draws: blocks() uses 0 for tone, so grain and firing take 1
  // and 2.
  float chance(const Cell& c, int salt = 0) const { return scatter(c.column, c.row, seed_ + salt * 7919); }
  static float band(float t, float period, float share, float blur) {
    // The band lies in the middle of each period: a period of 30 and a share of .42 cover 8.7 to
    // 21.3.
    return line((fraction(t / period) - .5f) * period, period * share, blur);
  }

  /// Each row is moved along by `stagger` blocks; a negative stagger moves it at random.
  Cell cell(float stagger) const {
    // With blocks of 30 by 10 and a stagger of .5, the point 40, 25 is in row 2; u is 1.33 + 1, so
    // it is in column 2, 10 along and 5 up.
    const int row = floorInt(uv_.y / size_.y);
    const float u = uv_.x / size_.x + (stagger < 0 ? scatter(row, 1, seed_) : stagger * row);
    const Vec2 at{fraction(u) * size_.x, uv_.y - row * size_.y};
    return {floorInt(u), row, at, {std::min(at.x, size_.x - at.x), std::min(at.y, size_.y - at.y)}};
  }
  float joint(const Cell& c, float width) const {
    return std::max(line(c.edge.x, width, blur_.x), line(c.edge.y, width, blur_.y));
  }

  /// Blocks of slightly different tone, lit along the top, with joints that the pen skips here and there.
  Vec3 blocks(const Cell& c, Vec3 face, float variety, float width, float shade) const {
    face = face * (1 + variety * (chance(c) - .5f) * 1.6f);
    // A light line just below the top joint, and a shadow that deepens towards the sides and the
    // bottom.
    face = face * (1 + .16f * line(size_.y - c.at.y - width * 1.3f, width * 1.2f, blur_.y) -
                   .12f * ramp(width * 5, 0, std::min(c.edge.x, c.at.y)));
    return mix(face, second(shade), joint(c, width) * (.45f + .55f * ramp(.3f, .55f, cloud(35, 35, 3))));
  }
  // A size of 0 means no joints, and it must not reach cell(), which divides by it.
  Vec3 slabs(Vec3 face) const { return size_.x > 0 ? blocks(cell(0), face, .1f, 1.1f, .4f) : face; }

  Vec3 concrete() const {
    // Pits are about 2 cm across and are dropped once a pixel is too coarse to show them.
    const float pits = ramp(.8f, .86f, cloud(5, 5, 5)) * sharp(2);
    return color_ * (.87f + .16f * cloud(110, 110) + .1f * ramp(.47f, .53f, cloud(60, 45, 2)) - .2f * pits);
  }

  Vec3 grain(Vec3 wood, float shift) const {
    // Lines are drawn where this value passes a half. Without the noise they would lie 1 / .22,
    // about 4.5 cm, apart; the noise bends them. They fade out as a pixel grows from .6 to 2.2 cm.
    const float flow = cloud(150, 16, shift) * 7 + uv_.y * .22f;
    const float lines = ramp(.2f, 0, std::abs(fraction(flow) - .5f)) * ramp(.35f, .65f, cloud(60, 7, shift + 4));
    return mix(wood * (.86f + .28f * cloud(110, 6, shift)), wood * Vec3{.62f, .54f, .48f},
               lines * .6f * ramp(2.2f, .6f, blur_.y));
  }

  Vec3 planks() const {
    const Cell c = cell(-1);
    // Distances to the nearest joints are the same in all four corners, so this one dot makes four
    // nails, two at each end of a plank.
    const float nail = line(length(Vec2{c.edge.x - 3.5f, c.edge.y - size_.y * .25f}), 1.1f, blur_.x + blur_.y);
    return blocks(c, grain(color_, chance(c, 1) * 9) * (1 - nail * .6f), .17f, .75f, .3f);
  }

  Vec3 parquet() {
    // Both ways are divided by size_.x, which makes square fields, and every other field has its
    // axes swapped. The strips fill a field evenly when size_.x is a multiple of size_.y. Testing
    // the lowest bit also works left of and below zero.
    if ((floorInt(uv_.x / size_.x) + floorInt(uv_.y / size_.x)) & 1)
      std::swap(uv_.x, uv_.y), std::swap(blur_.x, blur_.y);
    const Cell c = cell(0);
    return blocks(c, grain(color_, chance(c, 1) * 9), .2f, .55f, .42f);
  }

  Vec3 checker() const {
    const Cell c = cell(0);
    return blocks(c, (c.column + c.row) & 1 ? second(.4f) : color_, .1f, .7f, .4f);
  }

  Vec3 masonry(const Cell& c, float width) const {
    const Vec3 fired = mix(Vec3{1.08f, 1, .9f}, Vec3{.9f, .98f, 1.06f}, chance(c, 2));
    return blocks(c, color_ * fired * (.88f + .24f * cloud(12, 9)), .24f, width, .45f);
  }

  Vec3 stones() {
    // The place is bent before the blocks are looked up, so the joints themselves wobble.
    uv_ = uv_ + Vec2{cloud(40, 30) - .5f, cloud(45, 40, 6) - .5f} * (size_.y * .16f);
    Cell c = cell(-1);
    // Near a corner the joint is brought closer, which rounds the stone. With rows 50 high, the
    // point 2, 5 from the joints gets a corner of 8 - 2 - 2 = 4, and its 5 becomes 2.6. The floor
    // of 0 matters because line() ignores the sign.
    const float corner = std::max(0.f, size_.y * .16f - c.edge.x - c.edge.y * .4f);
    c.edge.y = std::max(0.f, c.edge.y - corner * .6f);
    return masonry(c, 1.9f);
  }

  Vec3 panels() {
    const Cell c = cell(0);
    // `inset` is 0 on the groove around the raised field, positive inside it and negative on the
    // frame.
    const float margin = std::min(size_.x, size_.y) * .15f, inset = std::min(c.edge.x, c.edge.y) - margin;
    const bool upright = c.edge.x < c.edge.y, lit = upright ? c.at.x > size_.x / 2 : c.at.y < size_.y / 2;
    const float blur = upright ? blur_.x : blur_.y;
    // The grain is to run upwards. This must come after cell(), which needs the unswapped place.
    std::swap(uv_.x, uv_.y);
    const Vec3 face = grain(color_, chance(c) * 9) * (inset > 0 ? .9f : 1.04f);
    return mix(face * (1 + line(inset - 1.6f, 2.6f, blur) * (lit ? .3f : -.28f)), second(.35f),
               std::max(line(inset, .8f, blur), line(inset - 3.2f, .4f, blur)) * .85f);
  }

  Vec3 stripes() const {
    // The thin stripe is half a period off, so it lies midway between the wide ones.
    const float wide = band(uv_.x, size_.x, .42f, blur_.x), thin = band(uv_.x + size_.x / 2, size_.x, .06f, blur_.x);
    return mix(color_, second(.86f), std::max(wide, thin)) * (.94f + .12f * cloud(60, 90));
  }

  Vec3 damask() const {
    const Cell c = cell(.5f);
    // Folded left to right: x is 0 in the middle and 1 at either side, while y runs from -1 to 1.
    const Vec2 p{std::abs(c.at.x / size_.x - .5f) * 2, (c.at.y / size_.y - .5f) * 2};
    const float angle = std::atan2(p.x, p.y), radius = length(p), blur = 2 * std::max(blur_.x, blur_.y) / size_.x;
    const float petals = (.34f + .26f * std::abs(std::cos(angle * 3.5f))) * (1 + .4f * std::abs(std::cos(angle)));
    const float motif = saturate((petals - radius) / blur) * (1 - line(radius - .2f, .08f, blur));
    // The dot sits on the side of the block, and the neighbour in the same row draws its other
    // half.
    return mix(color_, second(.84f), std::max(motif, line(length(Vec2{1 - p.x, p.y}), .2f, blur))) *
           (.94f + .12f * cloud(60, 90));
  }

  Vec3 carpet() const {
    const Cell c = cell(0);
    // 0 at the corners of a block, 1 at its centre, and .5 on the diamond through the middles of
    // its sides.
    const float diamond = c.edge.x / size_.x + c.edge.y / size_.y, blur = (blur_.x + blur_.y) / size_.x;
    const float motif =
        std::max({line(diamond - .5f, .06f, blur), line(diamond - 1, .3f, blur), line(diamond, .2f, blur)});
    return mix(color_, second(.88f), motif * .8f) * (.88f + .12f * (cloud(50, 50) + cloud(3, 3)));
  }

  Vec3 plaid() const {
    return mix(color_, second(.6f), (band(uv_.x, size_.x, .45f, blur_.x) + band(uv_.y, size_.y, .45f, blur_.y)) / 2);
  }

  Vec3 ribs() const {
    // A dark flank and a light one half a period away; the thin line below falls on the dark
    // flank's edge, at .38 of the period.
    const float slope =
        band(uv_.x, size_.x, .24f, blur_.x) * -.3f + band(uv_.x + size_.x * .5f, size_.x, .2f, blur_.x) * .17f;
    return color_ *
           (.93f + .14f * cloud(14, 140) + slope - .25f * band(uv_.x + size_.x * .12f, size_.x, .05f, blur_.x));
  }

  Vec3 tread() const {
    const Cell c = cell(0);
    // Flipping every other block makes neighbouring studs lean opposite ways.
    const Vec2 p{c.at.x - size_.x / 2, (c.at.y - size_.y / 2) * ((c.column + c.row) & 1 ? 1 : -1)};
    // Shrinking the distance along the diagonal to a quarter makes the stud four times as long as
    // it is wide.
    const float stud = line(length(Vec2{(p.x + p.y) * .25f, p.x - p.y}), size_.x * .36f, blur_.x + blur_.y);
    return color_ * (.9f + .14f * cloud(50, 50) + .3f * stud * sharp(size_.x));
  }

  Vec3 earth() const {
    // The second reading is the first one slightly moved. Where both are high they nearly cancel,
    // which leaves a light rim and a dark rim on each pebble.
    const float pebbles = cloud(size_.x, size_.y, 2), shade = cloud(size_.x, size_.y, 2.05f);
    const Vec3 soil = mix(color_, second(.75f), ramp(.45f, .58f, cloud(130, 90)));
    return soil * (.9f + .2f * cloud(30, 30) + .28f * ramp(.7f, .73f, pebbles) - .26f * ramp(.7f, .73f, shade));
  }

  Vec3 water() const {
    const float ripple =
        ramp(.03f, 0, std::abs(cloud(size_.x * 2, size_.y * 2) - .5f)) * ramp(.4f, .6f, cloud(90, 60, 5));
    return mix(color_ * (.85f + .3f * cloud(160, 70, 2)), second(1.7f), ripple * .6f);
  }

  const Material& material_;
  Vec3 color_;
  Vec2 size_, uv_, blur_;
  std::uint32_t seed_;
  Vec2 offset_;
};

}  // namespace

Vec3 patternColor(const Material& material, Vec2 uv, Vec2 blur, Vec2 extent, std::uint32_t seed) {
  // Grain runs the long way of a board.
  if (material.pattern == Pattern::Wood && (extent.y > extent.x || extent.x == 0))
    uv = {uv.y, uv.x}, blur = {blur.y, blur.x};
  if (material.angle != 0) {
    const float c = std::cos(radians(material.angle)), s = std::sin(radians(material.angle));
    uv = {uv.x * c + uv.y * s, uv.y * c - uv.x * s};
    // The pixel's footprint in the turned axes: at 90 degrees a blur of 1, 3 becomes 3, 1.
    blur = {length(Vec2{blur.x * c, blur.y * s}), length(Vec2{blur.x * s, blur.y * c})};
  }
  return Sampler(material, uv, blur, seed).color();
}

}  // namespace sets

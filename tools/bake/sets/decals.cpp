/*
 * Draws decals from SVG into sheets of pixels sized for one camera, then blends those sheets into
 * the paint of a point on a surface. The constructor skips decals that are absent or out of the
 * region, and lists for each piece the sheets whose bounds touch it, so that apply looks up just
 * the list of the piece that was hit. Sheets point into scene.decals, so the scene must outlive
 * this object and leave that vector alone.
 */
#include "decals.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "textures.h"

namespace sets {
namespace {

constexpr float kLargestSide = 1400;

// The y size counts in full on both sides of the plane, as it is a depth: a size of 40, 1.2, 20
// reaches 20, 1.2 and 10 each way.
Bounds volume(const Decal& decal) {
  const Vec3 half = decal.size * Vec3{.5f, 1, .5f};
  return {-half, half};
}

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Canvas = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

Surface drawFlat(const Decal& decal, int width, int height) {
  // The decal's own text starts inside the opening tag, so it must bring the viewBox and the
  // closing bracket.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" )" + decal.svg + "</svg>";
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
  if (!handle) throw Error("a decal is not valid SVG: " + svg.substr(0, 200));

  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const Canvas canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, 1. * width, 1. * height};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, nullptr))
    throw Error("a decal cannot be drawn: " + svg.substr(0, 200));
  return surface;
}

}  // namespace

Decals::Decals(const Scene& scene, const Camera& camera, const Lens& lens, const Region& region)
    : byPiece_(scene.pieces.size()) {
  for (const Decal& decal : scene.decals) {
    if (!scene.present(decal.tag, camera) || lens.cover(decal.frame, volume(decal)).within(region).empty()) continue;
    const Bounds reach = worldBounds(decal.frame, volume(decal));
    // The index noted is that of the sheet pushed just below, so the push has to come after this
    // loop.
    for (std::size_t i = 0; i < scene.pieces.size(); ++i)
      if (scene.pieces[i].bounds.touches(reach)) byPiece_[i].push_back(static_cast<int>(sheets_.size()));
    sheets_.push_back({&decal, decal.frame.inverse(), -unit(decal.frame.y), rasterise(decal, lens)});
  }
}

Grid<Decals::Texel> Decals::rasterise(const Decal& decal, const Lens& lens) {
  const auto pixelsAlong = [&](Vec3 half) {
    const Vec3 a = lens.project(decal.frame.point(half)), b = lens.project(decal.frame.point(-half));
    return static_cast<int>(std::clamp(std::hypot(a.x - b.x, a.y - b.y) * 1.3f, 4.f, kLargestSide));
  };
  const int width = pixelsAlong({decal.size.x / 2, 0, 0}), height = pixelsAlong({0, 0, decal.size.z / 2});
  // Text is laid out wrongly under an uneven scale, so the sheet is drawn square-on and only then foreshortened.
  const float density = std::min(std::max(width / decal.size.x, height / decal.size.z),
                                 kLargestSide / std::max(decal.size.x, decal.size.z));
  // A decal of 100 by 50 seen at 250 by 40 pixels has densities 2.5 and .8; the larger wins, so it
  // is drawn at 250 by 125 and then squeezed.
  const int flatWidth = std::max(4, floorInt(decal.size.x * density));
  const int flatHeight = std::max(4, floorInt(decal.size.z * density));
  const Surface flat = drawFlat(decal, flatWidth, flatHeight);

  Grid<Texel> texels({0, 0, width, height});
  // Cairo draws straight into the grid, which relies on a texel being four bytes with blue first,
  // as ARGB32 has it on little-endian machines.
  const Surface target(
      cairo_image_surface_create_for_data(&texels(0, 0).blue, CAIRO_FORMAT_ARGB32, width, height, width * 4),
      cairo_surface_destroy);
  const Canvas canvas(cairo_create(target.get()), cairo_destroy);
  cairo_scale(canvas.get(), 1. * width / flatWidth, 1. * height / flatHeight);
  cairo_set_source_surface(canvas.get(), flat.get(), 0, 0);
  // Padding repeats the border pixels, or scaling would mix transparency into the edges.
  cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
  cairo_paint(canvas.get());
  return texels;
}

void Decals::apply(const Contact& contact, Paint& paint) const {
  for (const int index : byPiece_[contact.triangle->piece]) {
    const Sheet& sheet = sheets_[index];
    const Decal& decal = *sheet.decal;
    const Vec3 p = sheet.inverse.point(contact.point);
    // Rows run downwards while z runs up, hence the minus.
    const float u = .5f + p.x / decal.size.x, v = .5f - p.z / decal.size.z;
    // The limit of .6 leaves a margin past the edge at .5, where the filter below fades out.
    if (std::abs(u - .5f) > .6f || std::abs(v - .5f) > .6f || std::abs(p.y) > decal.size.y ||
        dot(contact.normal, sheet.facing) < .15f)
      continue;

    // Texel centres lie at halves, so u * width = 1 falls midway between texels 0 and 1.
    const float x = u * sheet.texels.region().width() - .5f, y = v * sheet.texels.region().height() - .5f;
    const int left = floorInt(x), top = floorInt(y);
    Vec3 color;
    float alpha = 0;
    for (int i = 0; i < 4; ++i) {
      // A neighbour off the sheet counts as transparent.
      if (!sheet.texels.region().contains(left + i % 2, top + i / 2)) continue;
      const Texel t = sheet.texels(left + i % 2, top + i / 2);
      const float weight = (i % 2 ? x - left : 1 - x + left) * (i / 2 ? y - top : 1 - y + top) / 255;
      color += Vec3{1.f * t.red, 1.f * t.green, 1.f * t.blue} * weight;
      alpha += t.alpha * weight;
    }
    const float rubbed = ramp(.35f, .75f, cloudNoise(p.x / 9, p.z / 14) * .6f + cloudNoise(p.x / 2, p.z / 2) * .4f);
    const float strength = decal.opacity * saturate(1 - decal.wear * rubbed * 1.5f);
    // Cairo's colours are already multiplied by alpha, so only strength is applied to them here.
    paint.color = paint.color * (1 - alpha * strength) + color * strength;
    if (decal.glow > 0) paint.glow = mix(paint.glow, decal.glow, alpha * strength);
    if (decal.crisp) paint.crisp = std::max(paint.crisp, alpha);
  }
}

}  // namespace sets

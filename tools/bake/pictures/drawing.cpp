/*
 * Renders a drawing's markup and reduces the pixels to a plain fill or a picture file, to a box
 * and mask for the mouse, or to both. The cache is asked for a small table under a recipe made
 * from the order, and renderToTable draws only when the cache calls it back. Picture files are
 * cache entries of their own, so a table can outlast the picture it names, and bakeDrawing checks
 * for that before it trusts the table.
 */
#include "drawing.h"

#include <cmath>

#include "encode.h"
#include "files.h"
#include "raster.h"
#include "stage/clip_table.h"
#include "words.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Change it whenever the same order would be baked differently.
constexpr std::string_view kMethod = "drawing 2";
constexpr unsigned kShapeAlpha = 64;
/// A mask has a cell for each stage unit, where a picture has two pixels.
constexpr int kPixelsPerCell = 2;

Rect inUnits(const Window& window, double density) {
  return {window.left / density, window.top / density, window.width() / density, window.height() / density};
}

Window inPixels(const Rect& rect, double density) {
  // Edges are rounded, not sizes, so rectangles that share an edge in units still share it in
  // pixels.
  const auto whole = [density](double units) { return static_cast<int>(std::lround(units * density)); };
  return {whole(rect.x), whole(rect.y), whole(rect.right()), whole(rect.bottom())};
}

art::HitMask maskOf(const Pixels& pixels, int pixelsPerCell) {
  const Window& window = pixels.window;
  art::HitMask mask{(window.width() + pixelsPerCell - 1) / pixelsPerCell,
                    (window.height() + pixelsPerCell - 1) / pixelsPerCell};
  mask.bits.resize(static_cast<size_t>((mask.columns * mask.rows + 7) / 8));
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) {
      if (Pixels::alphaOf(pixels.at(window.left + x, window.top + y)) < kShapeAlpha) continue;
      // Spreads the pixels evenly over the cells, whose number was rounded up: five pixels at two
      // to a cell make three columns, and x from 0 to 4 falls in columns 0, 0, 1, 1, 2. One solid
      // pixel is enough to set its cell. The row must be a whole number before it is multiplied by
      // the columns, so the order of the divisions matters.
      const int cell = y * mask.rows / window.height() * mask.columns + x * mask.columns / window.width();
      mask.bits[static_cast<size_t>(cell / 8)] |= static_cast<std::uint8_t>(1 << cell % 8);
    }
  }
  return mask;
}

void addShape(art::Drawing& drawing, const Pixels& pixels, double density, int pixelsPerCell) {
  const Pixels shape = pixels.cropped(pixels.inked(kShapeAlpha));
  drawing.shapeBox = inUnits(shape.window, density);
  const auto solid = [](std::uint32_t pixel) { return Pixels::alphaOf(pixel) >= kShapeAlpha; };
  // A box that is solid throughout needs no mask. Otherwise the mask spans the whole window, not
  // just the shape's box.
  if (!std::ranges::all_of(shape.argb, solid)) drawing.mask = maskOf(pixels, pixelsPerCell);
}

void addPicture(BakedDrawing& baked, const Pixels& pixels, const Cache& cache) {
  art::Drawing& drawing = baked.drawing;
  drawing.opaque = pixels.opaque();
  if (pixels.uniform()) {
    const Rgba colour = straightened(pixels.argb.front());
    drawing.fill = static_cast<Color>(colour[0] << 16 | colour[1] << 8 | colour[2]);
    // The fill holds only red, green and blue, so alpha travels beside the drawing.
    baked.alpha = colour[3] / 255.0;
    return;
  }
  // Named by its pixels, so that drawings which come out alike share the file however they were written.
  std::string recipe = std::string(kMethod) + " " + std::to_string(pixels.window.width()) + " ";
  // The width put in above tells apart 2 by 3 and 3 by 2 pixels that have the same values.
  recipe.append(reinterpret_cast<const char*>(pixels.argb.data()), pixels.argb.size() * sizeof(std::uint32_t));
  // JPEG has no alpha, so only an opaque drawing may become one.
  const fs::path file = drawing.opaque ? cache.obtain(recipe, ".jpg", [&] { return encodeJpeg(pixels); })
                                       : cache.obtain(recipe, ".png", [&] { return encodePng(pixels); });
  drawing.file = kPictureFolder / file.filename();
}

/// The cache keeps a drawing as a symbol that holds it, or nothing.
std::string renderToTable(const Order& order, const Cache& cache) {
  // A shape alone is rendered at one pixel to a cell. An order of density 4 is then drawn at 2,
  // which gives cells as large as those made from two pixels at 4.
  const double density = order.wantsPicture ? order.density : order.density / kPixelsPerCell;
  const auto limit = order.limit ? std::optional(inPixels(*order.limit, density)) : std::nullopt;
  const Pixels pixels = renderInk(order.markup, density, limit);
  art::Symbol holder{.timelines = {{}}};
  if (!pixels.window.empty()) {
    BakedDrawing baked{{.box = inUnits(pixels.window, density)}};
    if (order.wantsShape) addShape(baked.drawing, pixels, density, order.wantsPicture ? kPixelsPerCell : 1);
    if (order.wantsPicture) addPicture(baked, pixels, cache);
    // When only a shape is wanted and no pixel is solid enough, the table stays empty, as for a
    // blank drawing.
    if (order.wantsPicture || !baked.drawing.shapeBox.empty()) {
      holder.timelines.front().children.push_back({.content = baked.drawing, .alpha = baked.alpha});
    }
  }
  return art::encodeTable(holder);
}

std::string recipeOf(const Order& order) {
  // The table's format is an ingredient too, and an empty table stands for it.
  static const std::string kTools = std::string(kMethod) + rendererVersion() + art::encodeTable({});
  const Rect limit = order.limit.value_or(Rect{});
  std::string recipe = kTools + (order.wantsPicture ? " picture" : "") + (order.wantsShape ? " shape" : "");
  for (const double number : {order.density, limit.x, limit.y, limit.width, limit.height}) {
    recipe.append(" ").append(formatNumber(number));
  }
  return recipe + order.markup.recipe();
}

}  // namespace

std::optional<BakedDrawing> bakeDrawing(const Order& order, const Cache& cache) {
  const std::string recipe = recipeOf(order);
  // A crash or a clean-up may have left half of an entry in the cache, which is then made again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const fs::path file = cache.obtain(recipe, art::kTableExtension, [&] { return renderToTable(order, cache); });
    if (const auto holder = art::decodeTable(readFile(file).value_or(""))) {
      const std::vector<art::Child>& children = holder->timelines.front().children;
      // An empty table is a full answer: the order was rendered and left no mark.
      if (children.empty()) return std::nullopt;
      const auto& drawing = std::get<art::Drawing>(children.front().content);
      if (drawing.file.empty() || fs::exists(cachedPicture(drawing, cache))) {
        return BakedDrawing{drawing, children.front().alpha};
      }
    }
    // The table goes even if only its picture is lost, since it is renderToTable that asks for the
    // picture.
    fs::remove(file);
  }
  throw std::runtime_error("the cache does not keep what is written to it");
}

fs::path cachedPicture(const art::Drawing& drawing, const Cache& cache) {
  return cache.pathOf(fs::path(drawing.file).filename());
}

}  // namespace bake

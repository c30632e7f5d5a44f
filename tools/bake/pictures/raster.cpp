#include "raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "core/geometry.h"
#include "words.h"

namespace bake {
namespace {

/// The longest side of a texture that every renderer takes.
constexpr int kLongestSide = 8192;
/// Fainter paint than this cannot be seen, so it may be cropped away.
constexpr unsigned kVisibleAlpha = 2;
/// How much is rendered beyond a limit, in units, so that filters find paint to pull in across it.
constexpr double kMostOverscan = 16;

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Handle = Owned<RsvgHandle, g_object_unref>;

[[noreturn]] void fail(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw BadValue(std::string("cannot be drawn: ") + (error ? error->message : "no reason given"));
}

Handle open(const Markup& markup, double density, const Window& window) {
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(window.width()) +
                          "' height='" + std::to_string(window.height()) + "'><g transform='translate(" +
                          std::to_string(-window.left) + " " + std::to_string(-window.top) + ") scale(" +
                          formatNumber(density) + ")'>" + markup.text + "</g></svg>";
  const Owned<GInputStream, g_object_unref> stream(
      g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr));
  // Images are loaded only from below the document's folder, so the document claims to lie in the root.
  const Owned<GFile, g_object_unref> base(g_file_new_for_path("/drawing.svg"));
  GError* error = nullptr;
  Handle handle(
      rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
  if (!handle) fail(error);
  return handle;
}

/// Where the shapes and strokes lie. Filters are not counted, and cost nothing in a window of one pixel.
Window measure(const Markup& markup, double density) {
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  RsvgRectangle outline{};
  GError* error = nullptr;
  const Handle handle = open(markup, density, {0, 0, 1, 1});
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &outline, &error)) fail(error);
  // The ink leaves out images, and the outline leaves out strokes.
  const auto rect = [](const RsvgRectangle& r) { return merrowin::Rect{r.x, r.y, r.width, r.height}; };
  const merrowin::Rect all = rect(ink).united(rect(outline));
  if (all.empty()) return {};
  const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); };
  return Window{whole(all.x), whole(all.y), whole(all.right()), whole(all.bottom())}.grown(1);
}

/// Moves out each side of the window that the ink touches.
Window widened(Window window, const Window& ink, int by) {
  if (ink.empty()) return window;
  if (ink.left == window.left) window.left -= by;
  if (ink.top == window.top) window.top -= by;
  if (ink.right == window.right) window.right += by;
  if (ink.bottom == window.bottom) window.bottom += by;
  return window;
}

}  // namespace

std::string rendererVersion() { return std::string("librsvg " LIBRSVG_VERSION " cairo ") + cairo_version_string(); }

Pixels render(const Markup& markup, double density, const Window& window) {
  if (window.empty()) return {};
  if (std::max(window.width(), window.height()) > kLongestSide) {
    throw BadValue("a drawing of " + std::to_string(window.width()) + " x " + std::to_string(window.height()) +
                   " pixels is too large");
  }
  Pixels pixels{window, std::vector<std::uint32_t>(static_cast<size_t>(window.width() * window.height()))};
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()), CAIRO_FORMAT_ARGB32,
                                          window.width(), window.height(), window.width() * 4));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(window.width()), static_cast<double>(window.height())};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(open(markup, density, window).get(), cairo.get(), &viewport, &error)) fail(error);
  cairo_surface_flush(surface.get());
  return pixels;
}

Pixels renderInk(const Markup& markup, double density, const std::optional<Window>& limit) {
  const Window geometry = measure(markup, density);
  if (geometry.empty()) return {};
  const auto inPixels = [density](double units) { return static_cast<int>(std::ceil(units * density)); };
  const auto limited = [&](const Window& window) {
    return limit ? window.within(limit->grown(inPixels(std::min(markup.reach, kMostOverscan)))) : window;
  };
  // The reach is a guess, since a filter may be scaled or may flood its region: widen until the ink is free.
  Window window = limited(geometry.grown(inPixels(markup.reach) + 2));
  for (int step = 32;; step *= 2) {
    const Pixels pixels = render(markup, density, window);
    const Window wider = limited(widened(window, pixels.inked(kVisibleAlpha), step));
    if (wider == window) {
      const Pixels shown = limit ? pixels.cropped(*limit) : pixels;
      return shown.cropped(shown.inked(kVisibleAlpha));
    }
    window = wider;
  }
}

}  // namespace bake

/*
 * Prints where the tagged things of one or more sets appear to their cameras, and with `--png`
 * also draws those views onto one sheet. The words of the command line become Options, from which
 * run makes one View for each pairing of set and camera. A pool then develops the views, each on
 * its own, before they are printed and tiled in order. Views point to studios that run owns, so
 * they must not outlive them. Errors travel as exceptions to main, which prints them and returns
 * 1.
 */
#include <cairo.h>

#include <cstdio>
#include <iostream>

#include "pool.h"
#include "sets/studio.h"
#include "words.h"

namespace {

constexpr const char* kUsage =
    "usage: setview SET[,SET...] [CAMERA...] [--png FILE] [--full] [--boxes] [--with TAG,...|--bare]\n";

struct Options {
  std::vector<std::string> sets, cameras;
  std::string png;
  int width = sets::kViewWidth;
  bool boxes = false;
  // Unset means the default choice of unlitLooseTags, while a set but empty value, from `--bare`,
  // adds nothing. If both `--with` and `--bare` are given, the later one wins.
  std::optional<sets::Tags> with;
};

struct View {
  const sets::Studio* studio;
  std::string title;
  sets::Camera camera;
  std::vector<std::uint32_t> pixels{};
  std::map<std::string, sets::Region> boxes{};
};

// The first plain word names the sets and later ones name cameras, wherever options stand between
// them. An option lacking its value falls through to the check for dashes and throws the usage.
Options readOptions(const std::vector<std::string>& words) {
  Options options;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--png" && i + 1 < words.size()) {
      options.png = words[++i];
    } else if (word == "--with" && i + 1 < words.size()) {
      const auto tags = bake::words(words[++i], ",");
      options.with.emplace(tags.begin(), tags.end());
    } else if (word == "--bare") {
      options.with.emplace();
    } else if (word == "--full") {
      options.width = 2 * sets::kViewWidth;
    } else if (word == "--boxes") {
      options.boxes = true;
    } else if (word.starts_with("--")) {
      throw sets::Error(kUsage);
    } else if (options.sets.empty()) {
      options.sets = bake::words(word, ",");
    } else {
      options.cameras.push_back(word);
    }
  }
  if (options.sets.empty()) throw sets::Error(kUsage);
  return options;
}

/// Every loose thing, but for those that would change the light.
sets::Tags unlitLooseTags(const sets::Scene& scene) {
  sets::Tags tags;
  for (const sets::Tag& tag : scene.tags) {
    const auto shines = [&](const sets::Light& light) { return scene.within(light.tag, {tag.name}); };
    if (tag.loose && std::ranges::none_of(scene.lights, shines)) tags.insert(tag.name);
  }
  return tags;
}

// Called from the pool, so it writes to nothing but its own view and only reads the scene and
// options.
void develop(View& view, const Options& options) {
  const sets::Scene& scene = view.studio->scene();
  for (const sets::Tag& tag : scene.tags) {
    if (view.boxes.contains(tag.name)) continue;
    // This creates the entry even if the outline turns out to have no points; the erase below
    // removes such boxes.
    sets::Region& box = view.boxes[tag.name];
    for (const sets::Vec2 p : view.studio->sight(view.camera, {tag.name}).outline) box.add(p.x, p.y);
  }
  std::erase_if(view.boxes, [](const auto& entry) { return entry.second.empty(); });
  // Merging only adds to the tags the camera already has, so even `--bare` keeps those. It comes
  // after the boxes are measured and thus affects just the picture.
  view.camera.with.merge(options.with.value_or(unlitLooseTags(scene)));
  if (!options.png.empty()) view.pixels = sets::packed(view.studio->painter(view.camera, options.width).backdrop());
}

void label(cairo_t* canvas, double x, double y, const std::string& text) {
  cairo_move_to(canvas, x, y);
  cairo_show_text(canvas, text.c_str());
}

// Expects views developed with the same options, since it takes each pixel buffer to be width by
// height.
void writeSheet(std::vector<View>& views, const Options& options) {
  constexpr int kGap = 4;
  const int width = options.width, height = width * sets::kViewHeight / sets::kViewWidth;
  // One view gets one column, two to four get two, and more get three. Five views make (5 + 2) / 3
  // = 2 rows, and the fifth goes to column 1, row 1, counted from zero.
  const int count = static_cast<int>(views.size()), columns = count > 4 ? 3 : std::min(count, 2);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (width + kGap) - kGap,
                                                      (count + columns - 1) / columns * (height + kGap) - kGap);
  for (int i = 0; i < count; ++i) {
    cairo_t* canvas = cairo_create(sheet);
    cairo_translate(canvas, i % columns * (width + kGap), i / columns * (height + kGap));
    // Cairo uses the view's pixels in place rather than copying them, so they must stay put until
    // the picture is destroyed.
    cairo_surface_t* picture = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(views[i].pixels.data()), CAIRO_FORMAT_RGB24, width, height, width * 4);
    cairo_set_source_surface(canvas, picture, 0, 0);
    cairo_paint(canvas);
    // Boxes and labels are in view units, so with `--full` a box at 100 is drawn at pixel 200. The
    // picture is painted before this because it already has its final size.
    cairo_scale(canvas, 1. * width / sets::kViewWidth, 1. * width / sets::kViewWidth);
    cairo_set_source_rgb(canvas, 1, 1, .3);
    cairo_set_font_size(canvas, 13);
    cairo_set_line_width(canvas, 1);
    if (count > 1) label(canvas, 5, 15, views[i].title);
    for (const auto& [tag, box] : options.boxes ? views[i].boxes : decltype(View::boxes){}) {
      label(canvas, box.left + 2, box.top + 12, tag);
      cairo_rectangle(canvas, box.left, box.top, box.width(), box.height());
      cairo_stroke(canvas);
    }
    cairo_destroy(canvas);
    cairo_surface_destroy(picture);
  }
  // The status is kept so that the sheet is freed before a failure is thrown.
  const cairo_status_t status = cairo_surface_write_to_png(sheet, options.png.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) throw sets::Error("cannot write " + options.png);
}

void run(const Options& options) {
  sets::Library library(MERROWIN_ASSETS);
  // Held by pointer so that a studio keeps its address as the vector grows; the views refer to it.
  std::vector<std::unique_ptr<sets::Studio>> studios;
  std::vector<View> views;
  for (const std::string& name : options.sets) {
    const auto& studio = *studios.emplace_back(std::make_unique<sets::Studio>(library, name));
    const auto add = [&](const sets::Camera& camera) { views.push_back({&studio, name + " " + camera.name, camera}); };
    if (options.cameras.empty()) std::ranges::for_each(studio.scene().cameras, add);
    for (const std::string& camera : options.cameras) add(studio.camera(camera));
  }
  // Also protects writeSheet, which would divide by zero columns if there were no views.
  if (views.empty()) throw sets::Error("the set has no camera");
  // The vector of views no longer grows here, so each job can safely hold a reference to its
  // element.
  bake::Pool(std::min(3, bake::Pool::usualJobs())).forEach(views.size(), [&](std::size_t i) {
    develop(views[i], options);
  });
  for (const View& view : views) {
    std::cout << view.title << ':';
    for (const auto& [tag, box] : view.boxes)
      std::cout << "  " << tag << ' ' << box.left << ',' << box.top << ' ' << box.width() << 'x' << box.height();
    std::cout << '\n';
  }
  if (!options.png.empty()) writeSheet(views, options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    run(readOptions({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

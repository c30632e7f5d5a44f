/*
 * Finds the elements that ask for something from a set, opens each set once, answers the requests
 * in parallel and then puts the answers into the document one by one. Requests point into the
 * element tree, so no children are inserted until every answer is ready. Pictures and measurements
 * go through the cache as files, under recipes built from the studio's digest, and are read back
 * from there. A request that fails leaves its message in its own problem list, and these lists are
 * merged at the end.
 */
#include "shots.h"

#include <memory>
#include <sstream>

#include "encode.h"
#include "files.h"
#include "sets/studio.h"
#include "words.h"

namespace bake {
namespace {

// Pixels to one unit of the drawing. Pictures are painted kWidth pixels wide and image() divides
// by the density again, so pixel 301 lies at 150.5 units.
constexpr int kDensity = 2;
constexpr int kWidth = sets::kViewWidth * kDensity;

/// An element that asks for something from a set.
struct Request {
  // Points into the document's tree, and stays good only while the list of children that holds the
  // element is left alone.
  Element* element;
  std::string set, camera;
  // Kept per request, so that parallel tasks do not write to a shared list.
  Problems problems{};
};

// Set and camera are passed by value, so what an element declares holds for itself and what is
// below it, not for its siblings. A new data-set drops the inherited camera, since that belonged
// to the other set. data-frame only supplies a camera where none is known yet, while data-camera
// overrides in any case.
void collect(Element& element, std::string set, std::string camera, std::vector<Request>& requests) {
  if (element.has("data-set")) set = element.get("data-set"), camera.clear();
  if (!set.empty() && camera.empty()) camera = element.get("data-frame");
  camera = element.get("data-camera", camera);
  element.erase("data-set");
  element.erase("data-camera");
  // Children are collected before the element itself is listed. takeShots relies on this order
  // when it inserts.
  for (Element& child : element.children) collect(child, set, camera, requests);
  if (element.has("data-shot") || element.has("data-over") || element.has("data-at") || element.has("data-on"))
    requests.push_back({&element, set, camera});
}

sets::Tags tagsOf(const Element& element, std::string_view attribute) {
  const std::vector<std::string> names = words(element.get(attribute));
  return {names.begin(), names.end()};
}

Pixels pixelsOf(const sets::Picture& picture) {
  const sets::Region& r = picture.region();
  return {{r.left, r.top, r.right, r.bottom}, sets::packed(picture)};
}

Element image(const std::filesystem::path& file, const Window& window) {
  const auto units = [](int pixels) { return formatNumber(1. * pixels / kDensity); };
  return {.tag = "image",
          .attributes = {{"href", file.string()},
                         {"x", units(window.left)},
                         {"y", units(window.top)},
                         {"width", units(window.width())},
                         {"height", units(window.height())}}};
}

// Writes "x y x y " with a space at the end, so that results can be joined as they are. The same
// form serves for attributes and for the cached sighting, which is read back number by number;
// formatNumber rounds to six decimals.
std::string listed(std::initializer_list<sets::Vec2> points) {
  std::string text;
  for (const sets::Vec2 p : points) text += formatNumber(p.x) + " " + formatNumber(p.y) + " ";
  return text;
}

/// Answers one request. What it returns is to go inside the element, before its own children.
class Shot {
 public:
  Shot(const sets::Studio& studio, const Request& request, const Cache& cache)
      : studio_(studio), cache_(cache), element_(*request.element), camera_(studio.camera(request.camera)) {
    const sets::Tags with = tagsOf(element_, "data-with");
    studio.require(with);
    // From here on the camera is the one that shows the data-with tags too, so they take part in
    // the digests and in the painting.
    camera_ = sets::showing(studio.scene(), camera_, with);
  }

  std::vector<Element> take() {
    std::vector<Element> made;
    // An empty data-shot asks for the backdrop, and one with tags for a cut-out. A cut-out also
    // gets a hit shape, made from its own tags unless data-over names others.
    const sets::Tags cut = tagsOf(element_, "data-shot"), over = tagsOf(element_, "data-over");
    if (element_.has("data-shot")) made.push_back(cut.empty() ? backdrop() : cutOut(cut));
    if (!over.empty() || !cut.empty()) made.push_back(hitShape(over.empty() ? cut : over));
    if (element_.has("data-at")) placeAt(sight(tagsOf(element_, "data-at")));
    if (element_.has("data-on")) placeOn(sight(tagsOf(element_, "data-on")));
    // Erased last, because the steps above still read them.
    for (const char* name : {"data-shot", "data-over", "data-at", "data-on", "data-with"}) element_.erase(name);
    return made;
  }

 private:
  BadValue outOfSight(const sets::Tags& tags) const {
    return BadValue(inQuotes(*tags.begin()) + " cannot be seen from camera " + camera_.name);
  }

  Element backdrop() const {
    const auto paint = [&] { return encodeJpeg(pixelsOf(studio_.painter(camera_, kWidth).backdrop())); };
    return image(cache_.obtain("backdrop " + std::to_string(studio_.digest(camera_)), ".jpg", paint),
                 {0, 0, kWidth, sets::kViewHeight * kDensity});
  }

  // Two cache files share the recipe: the picture, and a note with the picture's file name and
  // window, which is known only once the picture is painted. A window from 120, 80 to 520, 480
  // pixels places the image at 60, 40 with a size of 200 by 200 units.
  Element cutOut(const sets::Tags& tags) const {
    studio_.require(tags);
    const std::string recipe = "cut-out " + std::to_string(studio_.digest(camera_, tags, false));
    const auto paint = [&] {
      const Pixels pixels = pixelsOf(studio_.painter(camera_, kWidth).cutOut(tags));
      const Window& w = pixels.window;
      if (w.empty()) throw outOfSight(tags);
      std::ostringstream note;
      // Only the file name is noted, and pathOf turns it into a path again. It is read back up to
      // the first space, so it must not contain one.
      note << cache_.obtain(recipe, ".png", [&] { return encodePng(pixels); }).filename().string() << ' ' << w.left
           << ' ' << w.top << ' ' << w.right << ' ' << w.bottom;
      return note.str();
    };
    std::istringstream note(readFile(cache_.obtain(recipe, ".txt", paint)).value_or(""));
    std::string name;
    Window window;
    note >> name >> window.left >> window.top >> window.right >> window.bottom;
    // The shadow is part of the picture and not of the shape.
    Element picture = image(cache_.pathOf(name), window);
    picture.set("pointer-events", "none");
    return picture;
  }

  sets::Sighting sight(const sets::Tags& tags) const {
    // Catches an attribute that is present but empty, and ensures that outOfSight has a first tag
    // to name.
    if (tags.empty()) throw BadValue("a tag is missing");
    const auto measure = [&] {
      const sets::Sighting s = studio_.sight(camera_, tags);
      // The order of these five points is the file's format: origin, units per centimetre with a
      // zero to fill the pair, corner, across, down. The outline follows. The reading below
      // depends on the same order.
      std::string text = listed({s.origin, {s.unitsPerCentimetre, 0}, s.corner, s.across, s.down});
      for (const sets::Vec2 point : s.outline) text += listed({point});
      return text;
    };
    const std::string recipe = "sighting " + std::to_string(studio_.digest(camera_, tags, true));
    std::istringstream text(readFile(cache_.obtain(recipe, ".txt", measure)).value_or(""));
    std::vector<sets::Vec2> p;
    for (sets::Vec2 point; text >> point.x >> point.y;) p.push_back(point);
    // Five points or fewer mean that there is no outline, so nothing of the tags is in view. The
    // measurement itself does not throw for this.
    if (p.size() <= 5) throw outOfSight(tags);
    return {{p.begin() + 5, p.end()}, p[0], p[1].x, p[2], p[3], p[4]};
  }

  Element hitShape(const sets::Tags& tags) const {
    std::string points;
    for (const sets::Vec2 point : sight(tags).outline) points += listed({point});
    return {.tag = "polygon", .attributes = {{"points", points}, {"data-hit", ""}}};
  }

  // The placement goes in front of the element's own transform, so the own one acts first, in the
  // content's coordinates, and the result is then placed in the scene.
  void transformBy(const std::string& outer) {
    element_.set("transform", std::string(trim(outer + " " + element_.get("transform"))));
    element_.erase("data-size");
  }

  void placeAt(const sets::Sighting& s) {
    // data-size is the length in centimetres that 100 units of content stand for. With a size of
    // 50 and 4 units per centimetre the scale is 2, so 100 units of content cover 200. Without
    // data-size the content keeps its scale.
    const double scale =
        element_.has("data-size") ? parseNumber(element_.get("data-size")) * s.unitsPerCentimetre / 100 : 1;
    transformBy("translate(" + listed({s.origin}) + ") scale(" + formatNumber(scale) + ")");
  }

  void placeOn(const sets::Sighting& s) {
    const std::vector<double> size = parseNumbers(element_.get("data-size", "100 100"));
    if (size.size() != 2 || size[0] <= 0 || size[1] <= 0) throw BadValue("data-size is the content's width and height");
    // Maps the content's box onto the surface: its origin goes to the corner, its right edge to
    // the end of across and its bottom edge to the end of down. A width of 200 with across at 300,
    // 50 gives 1.5 and 0.25 as the first two numbers.
    transformBy("matrix(" + listed({s.across * (1 / size[0]), s.down * (1 / size[1]), s.corner}) + ")");
  }

  const sets::Studio& studio_;
  const Cache& cache_;
  Element& element_;
  sets::Camera camera_;
};

/// Runs `step`, passing on a set's error as the bake's own kind.
template <class Step>
void translating(const Step& step) {
  try {
    step();
  } catch (const sets::Error& error) {
    throw BadValue(error.what());
  }
}

}  // namespace

void takeShots(Document& document, PassContext& context) {
  std::vector<Request> requests;
  collect(document.root, {}, {}, requests);
  if (requests.empty()) return;

  sets::Library library(context.workshop.assets);
  std::map<std::string, std::unique_ptr<sets::Studio>> studios;
  for (const Request& request : requests) {
    // The null entry goes in before the set is opened, so a set that fails is tried and reported
    // once, at the first element that asks for it. Later requests find the null and are passed
    // over in silence.
    if (!studios.emplace(request.set, nullptr).second) continue;
    context.problems.guard(document.file, request.element->line, [&] {
      if (request.set.empty()) throw BadValue("no data-set stands around this element");
      translating([&] { studios[request.set] = std::make_unique<sets::Studio>(library, request.set); });
    });
  }
  for (const auto& source : library.sources()) context.dependOn(source);

  // Sized beforehand, so that each task writes to its own slot. The tasks only look studios up,
  // and each changes the attributes of its own element alone.
  std::vector<std::vector<Element>> made(requests.size());
  context.workshop.pool.forEach(requests.size(), [&](size_t i) {
    Request& request = requests[i];
    const auto& studio = studios.at(request.set);
    if (!studio) return;
    request.problems.guard(document.file, request.element->line, [&] {
      translating([&] { made[i] = Shot(*studio, request, context.workshop.cache).take(); });
    });
  });

  // Inner elements come first in the list, so none has moved by the time that its turn comes.
  for (size_t i = 0; i < requests.size(); ++i) {
    // Merged in the order of the requests, so the messages do not depend on which task ended
    // first.
    for (const std::string& message : requests[i].problems.messages()) context.problems.add(message);
    Element& element = *requests[i].element;
    for (Element& child : made[i]) child.line = element.line;
    // An SVG image does not draw child elements, so one that now has content must become a group.
    if (!made[i].empty() && element.tag == "image") element.tag = "g";
    // Put in front of the element's own children, which are therefore painted over the picture.
    element.children.insert(element.children.begin(), made[i].begin(), made[i].end());
  }
}

}  // namespace bake

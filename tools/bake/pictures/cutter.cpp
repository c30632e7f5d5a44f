/*
 * Cuts an SVG document into the timelines of a symbol, the sketches to be drawn for it and the
 * instances of other symbols. `Cutter` walks the tree with the current element and its ancestors
 * in `lineage_`, and fills one `OpenClip` for each timeline. An element marked as a part becomes a
 * child of its own, with a nested timeline if it is neither an instance nor a text field. Plain
 * elements between parts are gathered into shared drawings, and children are added in document
 * order.
 */
#include "cutter.h"

#include <algorithm>

#include "definitions.h"
#include "field.h"
#include "lineage.h"
#include "timeline_builder.h"
#include "words.h"

namespace bake {
namespace {

bool hasAny(const Element& element, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) { return element.has(name); });
}

// `data-frame`, `data-label`, `data-tween` and `data-mouse` are missing here: alone they leave a
// group plain, and act on what it holds.
bool isPart(const Element& element) {
  return hasAny(element, {"data-name", "data-symbol", "data-text", "data-frames", "data-play", "data-class",
                          "data-hidden", "data-clip"});
}

/// Whether anything inside the element is more than plain drawing.
bool holdsStructure(const Element& element) {
  // Looks below the element only, never at its own attributes, and passes over definitions.
  const auto structures = [](const auto& attribute) {
    return attribute.first.starts_with("data-") && attribute.first != "data-hit";
  };
  return std::ranges::any_of(element.children, [&](const Element& child) {
    return !isDefinition(child) && (std::ranges::any_of(child.attributes, structures) || holdsStructure(child));
  });
}

/// What a part's attributes and a root's have in common.
void readClipSettings(const Element& element, auto& clip) {
  // The mouse and the window are set only when given, so a value that the caller has already put
  // there survives.
  if (const std::string* mouse = element.find("data-mouse")) clip.mouse = parseMouse(*mouse);
  if (const std::string* window = element.find("data-clip")) clip.clip = parseRect(*window);
  clip.className = element.get("data-class");
  clip.plays = element.has("data-play");
}

class Cutter {
 public:
  Cutter(const Document& document, const std::vector<std::string>& symbols, Problems& problems)
      : document_(document), symbols_(symbols), problems_(problems) {}

  Cut cut() {
    const Element& root = document_.root;
    problems_.guard(document_.file, root.line, [&] {
      if (root.tag != "svg" || !root.has("viewBox")) throw BadValue("a symbol is an <svg> with a viewBox");
      cut_.symbol.viewBox = parseRect(root.get("viewBox"));
      lineage_.push({.element = &root, .isClip = true});
      cutClip();
      // Comes after `cutClip`, which assigns the finished timeline as a whole and would wipe out
      // earlier settings.
      readClipSettings(root, cut_.symbol.timelines.front());
    });
    return std::move(cut_);
  }

 private:
  /// The clip whose children are being cut.
  struct OpenClip {
    // An index, since nested clips append to the timelines and may move them in memory.
    size_t timeline;
    size_t position;  ///< In the lineage.
    TimelineBuilder builder;
    /// The ancestors of the last element of the newest drawing, while that drawing can take more.
    std::vector<const Element*> openDrawing{};
    const Element* openSpace = nullptr;
  };

  /// Makes a timeline of the current element.
  int cutClip() {
    const Element& element = *lineage_.last().element;
    OpenClip clip{cut_.symbol.timelines.size(), lineage_.size() - 1, TimelineBuilder(element)};
    // Only the root's properties belong to its timeline; those of a part go to its child in
    // `addPart`.
    if (clip.timeline == 0) clip.builder.addProperties(propertiesOf(element));
    // Takes the place before the content is cut, so the root is 0 and a clip comes before those
    // nested in it.
    cut_.symbol.timelines.emplace_back();
    cutContent(clip);
    cut_.symbol.timelines[clip.timeline] = clip.builder.finish();
    return static_cast<int>(clip.timeline);
  }

  void cutContent(OpenClip& clip) {
    const Element& element = *lineage_.last().element;
    const bool isGroup = element.tag == "g" || lineage_.size() == 1;
    if (!holdsStructure(element)) {
      // An empty group adds nothing, but a shape without children is itself the drawing.
      if (!isGroup || !element.children.empty()) addToDrawing(clip);
      return;
    }
    if (!isGroup) throw BadValue("only a <g> can hold parts and frames");
    for (const Element& child : element.children) {
      if (child.isText() || isDefinition(child)) continue;
      const size_t depth = lineage_.size();
      problems_.guard(document_.file, child.line, [&] { cutChild(child, clip); });
      // `readAncestor` can throw before the element is pushed, and then there is nothing to take
      // off.
      if (lineage_.size() > depth) lineage_.pop();
    }
  }

  void cutChild(const Element& element, OpenClip& clip) {
    lineage_.push(readAncestor(element, clip));
    // A part ends the walk here, as `addPart` cuts its content into a clip of its own.
    if (lineage_.last().isClip) return addPart(clip);
    clip.builder.addProperties(propertiesOf(element, lineage_.last().frames));
    cutContent(clip);
  }

  Ancestor readAncestor(const Element& element, OpenClip& clip) const {
    // The element is not pushed yet, so `framesInside` still speaks of its parent.
    Ancestor ancestor{&element, parseTransform(element.get("transform")), framesInside(), {}, isPart(element)};
    if (const std::string* list = element.find("data-frame")) {
      // Nested groups narrow each other: 8-12 inside 1-10 leaves 8-10.
      const auto frames = commonFrames(ancestor.frames, parseFrames(*list));
      if (!frames) throw BadValue("the group around this element stands in none of the frames " + inQuotes(*list));
      ancestor.frames = *frames;
      clip.builder.noteFrames(*frames);
    }
    if (const std::string* label = element.find("data-label")) {
      if (ancestor.frames.ranges.empty()) throw BadValue("data-label needs data-frame");
      // The label goes to the earliest frame, in whatever order the ranges stand: "5-7 2-3" puts
      // it at 2.
      clip.builder.addLabel(*label, std::ranges::min(ancestor.frames.ranges).first);
    }
    if (const std::string* tween = element.find("data-tween")) {
      clip.builder.noteTween(ancestor.tween.emplace(parseTween(*tween)));
    }
    return ancestor;
  }

  // A clip counts its own frames, so the frames in which it stands do not restrict its content.
  art::FrameSet framesInside() const { return lineage_.last().isClip ? art::FrameSet{} : lineage_.last().frames; }

  /// A plain group passes its `data-mouse` on to each child that it makes.
  art::Mouse groupMouse(const OpenClip& clip) const {
    // Runs from the current element outwards and stops before the clip's own element, so the
    // nearest setting wins.
    for (size_t i = lineage_.size() - 1; i > clip.position; --i) {
      if (const std::string* mouse = lineage_[i].element->find("data-mouse")) return parseMouse(*mouse);
    }
    return art::Mouse::Children;
  }

  void addPart(OpenClip& clip) {
    const Element& element = *lineage_.last().element;
    // Drawing that follows must begin a new child above this part, not join the one beneath it.
    clip.openDrawing.clear();
    art::Child child{.name = element.get("data-name"),
                     .frames = lineage_.last().frames,
                     .alpha = parseNumber(element.get("opacity", "1")),
                     .visible = !element.has("data-hidden"),
                     .mouse = groupMouse(clip),
                     .startFrame = parseFrame(element.get("data-start", "1")),
                     .properties = propertiesOf(element)};
    if (hasAny(element, {"data-symbol", "data-text"})) {
      // These have no drawings in this file for the groups around them to work on.
      child.alpha *= lineage_.paintedOpacity();
      if (lineage_.inherited("pointer-events") == "none") child.mouse = art::Mouse::None;
    }
    // Comes after the mouse settings above, so that the part's own `data-mouse` overrides them.
    readClipSettings(element, child);
    lineage_.place(child, clip.position, lineage_.size() - 1);
    if (element.has("data-symbol")) {
      child.content = readInstance(element);
    } else if (element.has("data-text")) {
      child.content = readField(lineage_);
    } else {
      child.content = art::InlineClip{cutClip()};
    }
    clip.builder.addChild(std::move(child));
  }

  art::Instance readInstance(const Element& element) {
    const std::string symbol = element.get("data-symbol");
    // Needs `symbols_` to be sorted.
    if (!std::ranges::binary_search(symbols_, symbol)) throw BadValue("unknown symbol " + inQuotes(symbol));
    if (!element.children.empty()) throw BadValue("an instance of a symbol must be empty");
    cut_.instances.push_back({symbol, element.line});
    return {symbol};
  }

  /// Adds the current element, whole, to the newest drawing if it fits there, and otherwise begins one.
  void addToDrawing(OpenClip& clip) {
    const size_t space = lineage_.space();
    art::Child child{.frames = framesInside(), .mouse = groupMouse(clip)};
    const double density = lineage_.density();
    // A drawing can grow only while space, frames, mouse and density agree. While `openDrawing`
    // holds anything, the clip's last child and the last sketch belong together, because `addPart`
    // clears it before nested clips add sketches of their own.
    const bool fits = !clip.openDrawing.empty() && clip.openSpace == lineage_[space].element &&
                      clip.builder.children().back().frames.ranges == child.frames.ranges &&
                      clip.builder.children().back().mouse == child.mouse && cut_.sketches.back().density == density;
    if (!fits) {
      lineage_.place(child, clip.position, space);
      const auto limit = space == 0 ? std::optional(cut_.symbol.viewBox) : std::nullopt;
      // The number of children is taken before `addChild` and so is the index of the child about
      // to be added.
      cut_.sketches.push_back(
          {clip.timeline, clip.builder.children().size(), {.tag = "g"}, density, limit, lineage_.last().element->line});
      clip.builder.addChild(std::move(child));
      clip.openDrawing.clear();
      clip.openSpace = lineage_[space].element;
    }
    // `graft` returns the current element's own shell, which then receives its children whole.
    graft(cut_.sketches.back().content, clip.openDrawing).children = lineage_.last().element->children;
  }

  /// Grows the lineage into the drawing. Neighbours share their groups, so that a group's filter sees them together.
  Element& graft(Element& drawing, std::vector<const Element*>& open) const {
    std::vector<Element> shells = lineage_.shells();
    Element* tip = &drawing;
    for (size_t i = 0; i < shells.size(); ++i) {
      // Up to the first ancestor that differs, the groups already in the drawing are reused. If A
      // in group G is open and B in G follows, G matches and only B gets a new shell. Shortening
      // `open` here makes all deeper levels new as well.
      if (i >= open.size() || open[i] != lineage_[i].element) {
        open.resize(i);
        open.push_back(lineage_[i].element);
        tip->children.push_back(std::move(shells[i]));
      }
      // Shells are added at the end, so the last child is the one that matched or was just added.
      tip = &tip->children.back();
    }
    return *tip;
  }

  const Document& document_;
  const std::vector<std::string>& symbols_;
  Problems& problems_;
  Lineage lineage_;
  Cut cut_;
};

}  // namespace

Cut cutDocument(const Document& document, const std::vector<std::string>& symbols, Problems& problems) {
  return Cutter(document, symbols, problems).cut();
}

}  // namespace bake

/*
 * Turns a tree of elements into SVG text that stands alone. Composer first writes the drawing, and
 * each reference it meets puts the definition into a list and is renamed to its place there. The
 * listed definitions are written afterwards, and may add to the list themselves. On the way the
 * text gathers the digests of linked images and the reach of the widest filter.
 */
#include "markup.h"

#include <algorithm>
#include <cmath>

#include "files.h"
#include "words.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

double largest(const Element& element, std::string_view attribute) {
  double most = 0;
  for (const std::string& word : words(element.get(attribute), ", ")) {
    most = std::max(most, std::abs(asNumber(word).value_or(0)));
  }
  return most;
}

// Adds up the steps, since each may work on the result of the one before. A blur fades out after
// about three deviations, and a displacement moves paint by at most half its scale. A blur of "2
// 4" followed by an offset of dx 3 and dy -5 gives 1 + 12 + 5 = 18.
double reachOf(const Element& filter) {
  double reach = 1;
  for (const Element& step : filter.children) {
    reach += 3 * largest(step, "stdDeviation") + std::max(largest(step, "dx"), largest(step, "dy")) +
             largest(step, "scale") / 2 + largest(step, "radius");
  }
  return reach;
}

/// A hit area counts however faintly it is painted for the artist's sake. One that is only a line stays a line.
void paintSolid(Element& element) {
  for (const char* name : {"opacity", "fill-opacity", "stroke-opacity", "filter"}) element.erase(name);
  if (element.isText()) return;
  // Only the element's own attributes count. With fill "none" and a red stroke it stays a line;
  // with fill "none" alone it becomes a filled area.
  const bool isLine = element.get("fill") == "none" && element.get("stroke", "none") != "none";
  if (!isLine) element.set("fill", "#000");
  element.set("fill-opacity", "1");
  for (Element& child : element.children) paintSolid(child);
}

class Composer {
 public:
  Composer(Purpose purpose, Problems& problems, std::vector<fs::path>* links)
      : purpose_(purpose), problems_(problems), links_(links) {}

  Markup compose(const Element& drawing, const fs::path& file, const Definitions& scope) {
    write(drawing, {file, scope});
    markup_.text += "<defs>";
    // Counts by index because writing an entry can append to the list, which would invalidate
    // iterators. Each entry is listed once, so definitions that refer to each other still come to
    // an end.
    for (size_t i = 0; i < used_.size(); ++i) {
      const Definitions::Entry& entry = *used_[i];
      write(*entry.element, {entry.document->file, *entry.scope}, idAt(i));
    }
    markup_.text += "</defs>";
    return std::move(markup_);
  }

 private:
  struct Origin {
    const fs::path& file;
    const Definitions& scope;
  };

  /// Definitions are numbered in the order of use: the kit's and the file's cannot collide, and a change of name does
  /// not change the drawing.
  static std::string idAt(size_t index) { return std::string("d").append(std::to_string(index)); }

  void write(const Element& element, const Origin& origin, const std::string& id = {}) {
    if (element.isText()) return appendEscaped(markup_.text, element.text);
    // A definition met inside the drawing is passed over here, and is written with an id only if
    // something refers to it.
    if (id.empty() && isDefinition(element)) return;
    if (!element.has("data-hit")) {
      if (purpose_ == Purpose::Picture || element.get("pointer-events") != "none") writeTags(element, origin, id);
    } else if (purpose_ == Purpose::Shape) {
      // Works on a copy, because the same element may also be composed as a picture.
      Element solid = element;
      paintSolid(solid);
      writeTags(solid, origin, id);
    }
  }

  void writeTags(const Element& element, const Origin& origin, const std::string& id) {
    if (element.tag == "filter") markup_.reach = std::max(markup_.reach, reachOf(element));
    markup_.text.append("<").append(element.tag);
    if (!id.empty()) writeAttribute("id", id);
    for (const auto& attribute : element.attributes) {
      const std::string& name = attribute.first;
      const std::string& value = attribute.second;
      if (name == "id" || name == "pointer-events" || name.starts_with("data-")) continue;
      // The value is resolved before writeAttribute appends anything, so a broken reference leaves
      // no half-written attribute in the text.
      problems_.guard(origin.file, element.line, [&] {
        writeAttribute(name, name == "href" ? resolveLink(value, origin) : resolveUrls(value, origin));
      });
    }
    markup_.text += '>';
    for (const Element& child : element.children) write(child, origin);
    markup_.text.append("</").append(element.tag).append(">");
  }

  void writeAttribute(std::string_view name, std::string_view value) {
    markup_.text.append(" ").append(name).append("=\"");
    appendEscaped(markup_.text, value);
    markup_.text += '"';
  }

  // Replaces what stands between the brackets, quotes included: "url('#glow')" becomes "url(#d0)"
  // if glow is the first definition used. Empty brackets end in the BadValue of resolveId.
  std::string resolveUrls(std::string value, const Origin& origin) {
    constexpr std::string_view kOpening = "url(";
    for (size_t at = value.find(kOpening); at != value.npos; at = value.find(kOpening, at)) {
      at += kOpening.size();
      const size_t length = value.find(')', at) - at;
      const std::vector<std::string> target = words(value.substr(at, length), "'\" ");
      value.replace(at, length, resolveId(target.empty() ? "" : target.front(), origin));
    }
    return value;
  }

  std::string resolveLink(const std::string& target, const Origin& origin) {
    if (target.starts_with("data:")) return target;
    if (!target.starts_with('/')) return resolveId(target, origin);
    const auto bytes = readFile(target);
    if (!bytes) throw BadValue("cannot read the image " + inQuotes(target));
    // The text holds just the path, so without the digest a changed image would leave the recipe
    // as it was.
    markup_.imageDigests += digestOf(*bytes);
    if (links_) links_->emplace_back(target);
    return target;
  }

  std::string resolveId(const std::string& target, const Origin& origin) {
    if (!target.starts_with('#')) throw BadValue("a reference reads \"#id\", not " + inQuotes(target));
    const Definitions::Entry* entry = origin.scope.find(target.substr(1));
    if (!entry) throw BadValue("unknown id " + inQuotes(target.substr(1)));
    // Entries are compared by address, so a second reference to one definition gets the same
    // number. A new entry gets the next number, and compose writes it later.
    const auto index = static_cast<size_t>(std::ranges::find(used_, entry) - used_.begin());
    if (index == used_.size()) used_.push_back(entry);
    return std::string("#").append(idAt(index));
  }

  Purpose purpose_;
  Problems& problems_;
  std::vector<fs::path>* links_;
  std::vector<const Definitions::Entry*> used_;
  Markup markup_;
};

}  // namespace

Markup composeDrawing(const Element& drawing, Purpose purpose, const fs::path& file, const Definitions& scope,
                      Problems& problems, std::vector<fs::path>* links) {
  return Composer(purpose, problems, links).compose(drawing, file, scope);
}

}  // namespace bake

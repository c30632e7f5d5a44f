/*
 * Parses an art file into a tree of plain Element values and then rewrites that tree in place,
 * step by step. Reader notes where the lines end before it parses, since every element takes its
 * line number from that list. A file that cannot be read or parsed leaves a message in the
 * problems and an empty root, which the later steps still receive.
 */
#include "document.h"

#include <algorithm>
#include <pugixml.hpp>

#include "brushwork.h"
#include "drop_shadows.h"
#include "files.h"
#include "repeats.h"
#include "styles.h"
#include "words.h"

namespace bake {
namespace {

class Reader {
 public:
  Reader(const std::filesystem::path& file, Problems& problems) : file_(file), problems_(problems) {}

  Element read() {
    const auto text = readFile(file_);
    if (!text) throw BadValue("the file cannot be read");
    for (size_t at = text->find('\n'); at != text->npos; at = text->find('\n', at + 1)) lineEnds_.push_back(at);
    pugi::xml_document xml;
    // White space has to survive the parser, because only convert knows whether it stands inside a
    // text element.
    const auto result = xml.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw SourceError(file_, lineAt(result.offset), result.description());
    return convert(xml.document_element());
  }

 private:
  Element convert(const pugi::xml_node& node) {
    Element element{.tag = node.name(), .line = lineAt(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      if (element.has(name)) problems_.add(SourceError(file_, element.line, inQuotes(name) + " is given twice").what());
      // Renamed ahead of the filter below, which drops the old name for its colon.
      if (name == "xlink:href") element.set("href", attribute.value());
      if (!isForEditors(name)) element.set(name, attribute.value());
    }
    const bool spacesCount = element.tag == "text" || element.tag == "tspan";
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_element) {
        if (!isForEditors(child.name())) element.children.push_back(convert(child));
      } else if (spacesCount || !trim(child.value()).empty()) {
        element.children.push_back({.text = child.value(), .line = element.line});
      }
    }
    return element;
  }

  /// Editors leave notes under their own name spaces.
  static bool isForEditors(std::string_view name) {
    // So xml:space stays, while xmlns:xlink goes.
    return name == "xmlns" || (name.find(':') != name.npos && !name.starts_with("xml:"));
  }

  int lineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, static_cast<size_t>(offset)) - lineEnds_.begin());
  }

  const std::filesystem::path& file_;
  Problems& problems_;
  std::vector<size_t> lineEnds_;
};

}  // namespace

Document loadDocument(const std::filesystem::path& file, const std::vector<std::string>& symbols, Problems& problems) {
  Document document{file, {}};
  problems.guard(file, 1, [&] { document.root = Reader(file, problems).read(); });
  expandRepeats(document.root, file, symbols, problems);
  // Has to come before the shadows, which are read from attributes alone and would miss a value
  // given in a style.
  resolveStyles(document.root, file, problems);
  spellOutDropShadows(document.root);
  spellOutBrushwork(document.root, file, problems);
  return document;
}

}  // namespace bake

/*
 * Finds, reads and caches scripts and drawings, and notes in sources_ the paths that its answers
 * hang on. Scripts and drawing files are read on first request and kept, so later requests see the
 * same contents. drawing() gathers an element and what it refers to by calling element(), which
 * searches the drawings beside the scripts before those of the kit.
 */
#include "library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sets {
namespace fs = std::filesystem;
namespace {

template <class Walk>
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code absent;
  // With an error code a missing folder gives an empty walk instead of an exception.
  for (const auto& entry : Walk(folder, absent))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  // Directory order is unspecified. Sorting makes the result repeatable, and with it which kit
  // drawing wins when several hold the same id.
  std::ranges::sort(files);
  return files;
}

void index(pugi::xml_node node, std::map<std::string, pugi::xml_node>& elements) {
  // emplace keeps the first element when an id occurs twice.
  if (const auto id = node.attribute("id")) elements.emplace(id.value(), node);
  for (const auto child : node.children()) index(child, elements);
}

/// The names that follow `opening` in `text`.
std::vector<std::string> namesAfter(const std::string& text, std::string_view opening) {
  std::vector<std::string> names;
  for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    at += opening.size();
    // A name ends at a quote or a closing bracket, which suits both attributes and url(...). If
    // neither follows, the rest of the text is taken.
    names.push_back(text.substr(at, text.find_first_of("\")", at) - at));
  }
  return names;
}

}  // namespace

Library::Library(fs::path assets)
    : assets_(std::move(assets)), kitDrawings_(filesIn<fs::recursive_directory_iterator>(assets_ / "kit", ".svg")) {
  sources_.insert(assets_ / "kit");
}

std::vector<fs::path> Library::kit() const { return filesIn<fs::directory_iterator>(assets_ / "kit", ".set"); }

fs::path Library::locate(const std::string& name) {
  for (const char* folder : {"sets", "kit/areas"}) {
    const auto file = assets_ / folder / (name + ".set");
    // Noted before the check, because the absence of a file matters too: if sets/NAME.set appeared
    // later, it would take the place of the area kit.
    sources_.insert(file);
    if (fs::exists(file)) return file;
  }
  throw Error("there is no set '" + name + "'");
}

const std::vector<Statement>& Library::script(const fs::path& file) {
  if (const auto found = scripts_.find(file); found != scripts_.end()) return found->second;
  sources_.insert(file);
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  // A map never moves its entries, so the returned reference survives later calls.
  return scripts_.emplace(file, parseScript(text.str(), file.string())).first->second;
}

const Library::Drawings& Library::drawings(const fs::path& file) {
  if (const auto found = drawings_.find(file); found != drawings_.end()) return *found->second;
  auto read = std::make_unique<Drawings>();
  // A missing file counts as a drawing without elements, and that is cached as well. A file that
  // fails to parse throws before it reaches the cache.
  if (fs::exists(file)) {
    const auto parsed = read->document.load_file(file.c_str());
    if (!parsed) throw Error(file.string() + ": " + parsed.description());
    // The nodes are handles into the document, so the two are kept together for the library's
    // lifetime.
    index(read->document, read->elements);
  }
  return *(drawings_[file] = std::move(read));
}

pugi::xml_node Library::element(const std::string& id, const std::vector<fs::path>& scripts) {
  // Reversed, so that the drawings beside the last script win over those beside earlier ones.
  std::vector<fs::path> files(scripts.rbegin(), scripts.rend());
  for (fs::path& file : files) file.replace_extension(".svg");
  // These are noted whether or not they exist, as any of them could change the answer; a kit
  // drawing is noted once it supplies the element.
  sources_.insert(files.begin(), files.end());
  files.insert(files.end(), kitDrawings_.begin(), kitDrawings_.end());
  for (const auto& file : files) {
    const auto& elements = drawings(file).elements;
    if (!elements.contains(id)) continue;
    sources_.insert(file);
    return elements.at(id);
  }
  throw Error("there is no drawing with the id '" + id + "'");
}

std::string Library::drawing(const std::string& id, const std::vector<fs::path>& scripts) {
  std::string all;
  std::set<std::string> included;
  // A list of ids still to print. References found in each printed element join it, and ids
  // already included are dropped, so circular references come to an end.
  for (std::vector<std::string> wanted{id}; !wanted.empty();) {
    const std::string next = std::move(wanted.back());
    wanted.pop_back();
    if (included.contains(next)) continue;
    std::ostringstream printed;
    element(next, scripts).print(printed, "", pugi::format_raw);
    const std::string text = printed.str();
    // Notes nested ids as well as the element's own, so that a later reference to something inside
    // it does not print it again.
    std::ranges::copy(namesAfter(text, " id=\""), std::inserter(included, included.end()));
    for (const char* opening : {"href=\"#", "url(#"})
      std::ranges::copy(namesAfter(text, opening), back_inserter(wanted));
    all += text;
  }
  return all;
}

}  // namespace sets

#include "passes.h"

#include "files.h"
#include "shots.h"

namespace bake {
namespace {

/// Titles, descriptions and metadata are for whoever edits the file, and must not make two drawings differ.
void dropNotes(Element& element) {
  std::erase_if(element.children, [](const Element& child) {
    return child.tag == "title" || child.tag == "desc" || child.tag == "metadata";
  });
  for (Element& child : element.children) dropNotes(child);
}

}  // namespace

void PassContext::dependOn(const std::filesystem::path& file) { reads.try_emplace(file.string(), stampOf(file)); }

Document PassContext::load(const std::filesystem::path& file) {
  dependOn(file);
  return loadDocument(file, workshop.symbols, problems);
}

bool isSymbolFile(const std::filesystem::path& relative) {
  return relative.extension() == ".svg" && *relative.begin() != "kit" && *relative.begin() != "sets";
}

void runPasses(Document& document, PassContext& context) {
  dropNotes(document.root);
  takeShots(document, context);
}

}  // namespace bake

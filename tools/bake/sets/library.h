#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>

#include "script.h"

namespace sets {

/// The source files that sets draw on, each read once.
class Library {
 public:
  explicit Library(std::filesystem::path assets);

  /// The base kit, `kit/*.set`, which every set may use.
  std::vector<std::filesystem::path> kit() const;
  /// `sets/NAME.set`, or else the area kit `kit/areas/NAME.set`.
  std::filesystem::path locate(const std::string& name);
  const std::vector<Statement>& script(const std::filesystem::path& file);

  /// The element `id` and all that it refers to, as SVG text. The drawings beside `scripts` come before the kit's.
  std::string drawing(const std::string& id, const std::vector<std::filesystem::path>& scripts);

  /// Every file and folder that an answer so far depended on.
  const std::set<std::filesystem::path>& sources() const { return sources_; }

 private:
  struct Drawings {
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elements;
  };

  const Drawings& drawings(const std::filesystem::path& file);
  pugi::xml_node element(const std::string& id, const std::vector<std::filesystem::path>& scripts);

  std::filesystem::path assets_;
  std::vector<std::filesystem::path> kitDrawings_;
  std::set<std::filesystem::path> sources_;
  std::map<std::filesystem::path, std::vector<Statement>> scripts_;
  std::map<std::filesystem::path, std::unique_ptr<Drawings>> drawings_;
};

}  // namespace sets

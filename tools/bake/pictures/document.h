#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "element.h"

namespace bake {

/// An art file as read: its repeats are expanded and its styles have become attributes.
struct Document {
  std::filesystem::path file;
  Element root;
};

/// Reads an XML file. Its mistakes go to `problems`, and what could be read of it is returned.
Document loadDocument(const std::filesystem::path& file, const std::vector<std::string>& symbols, Problems& problems);

}  // namespace bake

/*
 * Keeps an element's attributes as a list searched from the front, where a name that is set again
 * keeps its place and takes the new value.
 */
#include "element.h"

#include <algorithm>

namespace bake {

// The pointer holds only until the attributes next change.
const std::string* Element::find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string Element::get(std::string_view name, std::string_view fallback) const {
  const std::string* value = find(name);
  return value ? *value : std::string(fallback);
}

void Element::set(std::string_view name, std::string value) {
  for (auto& attribute : attributes) {
    if (attribute.first == name) {
      attribute.second = std::move(value);
      return;
    }
  }
  attributes.emplace_back(name, std::move(value));
}

void Element::erase(std::string_view name) {
  std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
}

void Problems::add(const std::string& message) {
  // Messages stay in the order in which they were first found.
  if (std::ranges::find(messages_, message) == messages_.end()) messages_.push_back(message);
}

}  // namespace bake

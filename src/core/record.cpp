/*
 * Keeps a record as a flat list of entries that is searched from the front. New keys are appended
 * after a failed search, so a key occurs once and the order of writing is kept.
 */
#include "core/record.h"

#include <algorithm>

namespace merrowin {

bool Record::has(std::string_view key) const {
  return std::ranges::find(entries_, key, &Entry::first) != entries_.end();
}

const Value& Record::operator[](std::string_view key) const {
  static const Value kNothing;
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  return entry != entries_.end() ? entry->second : kNothing;
}

Value& Record::at(std::string_view key) {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  return entry != entries_.end() ? entry->second : entries_.emplace_back(std::string(key), Value()).second;
}

// A key that is erased and then written again moves to the end.
void Record::erase(std::string_view key) {
  std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
}

}  // namespace merrowin

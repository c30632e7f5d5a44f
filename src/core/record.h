#pragma once

#include "core/value.h"

namespace merrowin {

/// The data of a local record: values by key, in the order in which the keys were first written.
class Record {
 public:
  using Entry = std::pair<std::string, Value>;

  bool has(std::string_view key) const;
  /// Nothing when the key is absent.
  const Value& operator[](std::string_view key) const;
  /// The value to change in place; adds the key when it is absent. Good until the next key is added.
  Value& at(std::string_view key);
  void set(std::string_view key, Value value) { at(key) = std::move(value); }
  void erase(std::string_view key);
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const Record&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace merrowin

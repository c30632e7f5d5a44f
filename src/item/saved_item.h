#pragma once

#include <span>
#include <string_view>

#include "core/shape.h"

namespace merrowin {

class Item;

/// One of the lists in which a saved game keeps the items. Each has one entry per item.
struct SavedItemField {
  std::string_view key;
  Value (*read)(const Item&);
  /// What that item's entry may hold.
  Shape (*shape)(const Item&);
  /// For an entry that fits the shape.
  void (*write)(Item&, const Value&);
};

/// The fourteen lists from `i_get` to `i_zuheArr`, in the order of the record.
std::span<const SavedItemField> savedItemFields();

}  // namespace merrowin

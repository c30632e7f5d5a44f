#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/shape.h"

namespace merrowin {

/// One key of a saved game: where its value comes from, what it may hold, and where it goes back to.
struct SaveKey {
  std::string_view name;
  std::function<Value()> read;
  Shape shape;
  /// For a value that fits the shape. It sets state and draws nothing.
  std::function<void(const Value&)> restore;
  /// For a list by registry member: the shape of each entry, so that a message can say whose is at fault.
  std::vector<Shape> members{};
};

/// The 67 keys in the order of the record. They refer to the registries that `Main` holds now.
std::vector<SaveKey> saveKeys();

}  // namespace merrowin

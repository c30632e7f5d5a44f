#pragma once

#include "item/item.h"

namespace merrowin::items {

/// What most items are made of.
struct Row {
  int index;
  Texts name;
  Texts info;
  std::optional<Place> place{};
  std::string_view link{};
  bool hidden = false;
  Need need{};
  /// The highest state.
  int states = 1;
};

/// The items of a game while they are being made. Each family adds its own, in any order.
class Catalogue {
 public:
  template <class T = Item, class... Arguments>
  T& add(const Row& row, Arguments&&... arguments) {
    auto item = std::make_unique<T>(row.index, std::forward<Arguments>(arguments)...);
    T& added = *item;
    enter(std::move(item), row);
    return added;
  }

  std::vector<std::unique_ptr<Item>> finish() { return std::move(items_); }

 private:
  void enter(std::unique_ptr<Item> item, const Row& row);

  std::vector<std::unique_ptr<Item>> items_{Item::kCount};
};

/// An item whose picture follows what others do to it: its state, or what is written on it.
class Changeable : public Item {
 public:
  using Item::Item;

  void special(Point /*at*/) override { redraw(); }
};

void addKeys(Catalogue& catalogue);
void addBadges(Catalogue& catalogue);
void addSupplies(Catalogue& catalogue);
void addChemistry(Catalogue& catalogue);
void addClues(Catalogue& catalogue);
void addCodeBox(Catalogue& catalogue);
void addPieces(Catalogue& catalogue);
void addObjects(Catalogue& catalogue);

}  // namespace merrowin::items

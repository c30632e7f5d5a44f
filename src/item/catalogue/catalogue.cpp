/*
 * Builds the game's items by running the family functions on one catalogue. `enter` copies a row
 * onto an item that is already constructed, so fields outside the row keep what the constructor
 * gave them.
 */
#include "item/catalogue/catalogue.h"

namespace merrowin {

void items::Catalogue::enter(std::unique_ptr<Item> item, const Row& row) {
  item->name = row.name;
  item->info = row.info;
  if (row.place) item->p = {*row.place};
  item->link = row.link;
  item->hide = row.hidden;
  item->getNeedOther = row.need;
  item->shape.zt = Shape::integer(1, row.states);
  // An index out of range throws; a repeated one destroys the earlier item.
  items_.at(row.index) = std::move(item);
}

std::vector<std::unique_ptr<Item>> makeItems() {
  using namespace items;
  Catalogue catalogue;
  for (const auto addFamily :
       {addKeys, addBadges, addSupplies, addChemistry, addClues, addCodeBox, addPieces, addObjects}) {
    addFamily(catalogue);
  }
  return catalogue.finish();
}

}  // namespace merrowin

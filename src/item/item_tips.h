#pragma once

#include "stage/actor.h"

namespace merrowin {

class Item;

/// The item that hangs on the pointer during a drag. Holding it over a page tab turns the page.
class ItemTips final : public Actor {
 public:
  explicit ItemTips(const Item& item);
};

}  // namespace merrowin

#pragma once

#include "stage/actor.h"

namespace merrowin {

class Item;

/// The item that hangs on the pointer during a drag. Holding it over a page tab turns the page.
class ItemTips final : public Actor {
 public:
  explicit ItemTips(const Item& item);
};

/// A drawn hand in place of the system's pointer. This chapter never shows it.
class Hand final : public Actor {
 public:
  Hand();
};

}  // namespace merrowin

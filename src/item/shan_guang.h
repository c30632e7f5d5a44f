#pragma once

#include "stage/actor.h"
#include "world/view.h"

namespace merrowin {

class Item;

/// The glint over an item that lies in the room, for as long as it lies there in this view.
class ShanGuang final : public Actor {
 public:
  ShanGuang(Item& item, const Clip& slot);

 private:
  void step();
  void vanish();

  Item& item_;
  View view_;
  Clip clip_;
};

}  // namespace merrowin

#pragma once

#include "item/item.h"

namespace merrowin::items {

/// An item that a click in the inspection view turns over. Only the picture turns: the view always opens on the front.
class TwoSided : public Item {
 public:
  struct Turning {
    std::string_view sound;
    /// Without one, the description stays in the message line.
    std::string_view message{};
    int backFrame = 2;
    /// A click anywhere in the picture's box turns it, not only on its shape.
    bool byBox = false;
  };

  TwoSided(int index, Turning turning) : Item(index), turning_(turning) {}

  void special(Point at) override;

 protected:
  /// Called with the picture once it shows that side.
  virtual void showBack(const Clip& /*picture*/) {}
  virtual void showFront(const Clip& /*picture*/) {}

 private:
  Turning turning_;
};

}  // namespace merrowin::items

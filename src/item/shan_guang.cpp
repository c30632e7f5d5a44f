#include "item/shan_guang.h"

#include "item/item.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {

ShanGuang::ShanGuang(Item& item, const Clip& slot)
    : item_(item), view_(Room::view()), clip_(keep(Main::scene().add("items/sparkle"))) {
  item.isShanGuang = true;
  clip_.moveTo(Main::scene().toLocal(slot.toStage({})));
  clip_.setTakesMouse(false);
  keep(Main::MC.onFrame([this] { step(); }));
}

void ShanGuang::step() {
  clip_.setVisible(Main::begin && Main::zt != Main::CloseUp);
  if (item_.hide || !item_.liesAtPlace() || !item_.getPath()) {
    vanish();
  } else if (!Room::at(view_.room, view_.cam)) {
    // Another camera shows the same item, and its redraw came while this glint was still in the way.
    vanish();
    item_.showItem();
  }
}

void ShanGuang::vanish() {
  item_.isShanGuang = false;
  dismiss();
}

}  // namespace merrowin

/*
 * Builds the two clips that follow the pointer in place of the system's own image. The ghost of a
 * dragged item checks in each frame whether something is still selected, and dismisses itself once
 * nothing is.
 */
#include "item/item_tips.h"

#include "item/item.h"
#include "item/wpl.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "stage/stage.h"

namespace merrowin {
namespace {

Clip hangOnPointer(std::string_view symbol, std::string name) {
  const Clip clip = Main::MC.add(symbol, std::move(name));
  clip.setTakesMouse(false);
  clip.moveTo(Main::MC.toLocal(stage().pointer()));
  clip.startDrag(true);
  return clip;
}

}  // namespace

Hand::Hand() {
  keep(hangOnPointer("items/hand", "hand"));
  platform().system.setCursor(System::Cursor::Hidden);
}

ItemTips::ItemTips(const Item& item) {
  const Clip ghost = keep(hangOnPointer("items/ghost", "itemTips"));
  item.draw(ghost["mc"]);
  // A counted item with three units reads x3; for the others the field is emptied.
  ghost.field("mc.t").setText(item.counted() ? "x" + item.re.text() : "");
  Sounds::f_sound("select");
  keep(ghost.onFrame([this] {
    if (!Wpl::selected()) {
      dismiss();
    } else if (Main::mouse_down) {
      Wpl::changePage(stage().pointer());
    }
  }));
}

}  // namespace merrowin

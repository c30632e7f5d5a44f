#include "item/item_tips.h"

#include "item/item.h"
#include "item/wpl.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "stage/stage.h"

namespace merrowin {

ItemTips::ItemTips(const Item& item) {
  const Clip ghost = keep(Main::MC.add("items/ghost", "itemTips"));
  ghost.moveTo(Main::MC.toLocal(stage().pointer()));
  ghost.startDrag(true);
  item.draw(ghost["mc"]);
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

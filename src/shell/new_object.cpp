#include "shell/new_object.h"

#include "item/item.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "miti/puzzles.h"
#include "shell/main_screen.h"

namespace merrowin {

void NewObject() {
  Main::_item = makeItems();
  // In place, because some puzzles take their answers from items and from the puzzles before them.
  makePuzzles(Main::_miti);
  makePlots(Main::_plot);
}

}  // namespace merrowin

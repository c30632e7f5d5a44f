#include "miti/puzzles.h"

#include "miti/games/adder.h"
#include "miti/games/bookshelf.h"
#include "miti/games/candle_hunt.h"
#include "miti/games/card_table.h"
#include "miti/games/claw_crane.h"
#include "miti/games/hexagon.h"
#include "miti/games/latin_grid.h"
#include "miti/games/memory_match.h"
#include "miti/games/number_glyphs.h"
#include "miti/games/queen_bars.h"
#include "miti/games/sliding_blocks.h"
#include "miti/games/terminal.h"
#include "miti/games/trend_chart.h"
#include "miti/games/two_faced_box.h"
#include "miti/games/whiteboard.h"
#include "miti/games/xiangqi.h"
#include "miti/locks/cash_box.h"
#include "miti/locks/hand_wheels.h"
#include "miti/locks/suit_panel.h"
#include "miti/miti.h"
#include "miti/scenery/common_tips.h"
#include "miti/scenery/fan.h"
#include "miti/scenery/hidden_items.h"
#include "miti/scenery/sewer_mirror.h"
#include "world/world_keeper.h"

namespace merrowin {
namespace {

/// Stands in a slot that has no puzzle.
class MitiGeneric final : public Miti {
 public:
  using Miti::Miti;

  SavedShape savedShape() const override { return {}; }
  void showMiti() override {}
  void solve(Point /*at*/) override {}
};

std::unique_ptr<Miti> makePuzzle(int index) {
  switch (index) {
    case 4: return std::make_unique<_4_WaWa>();
    case 26: return std::make_unique<_26_Poker>();
    case 29: return std::make_unique<_29_ZST>();
    case 35: return std::make_unique<_35_HuaRongDao>();
    case 37: return std::make_unique<_37_FourQueens>();
    case 38: return std::make_unique<_38_SixQueens>();
    case 39: return std::make_unique<_39_Xiangqi>();
    case 56: return std::make_unique<_56_HiddenItem>();
    case 57: return std::make_unique<_57_World>();
    case 60: return std::make_unique<_60_CommonTips>();
    case 63: return std::make_unique<_63_BookShelf>();
    case 76: return std::make_unique<_76_ShuDu>();
    case 77: return std::make_unique<_77_BrainFKInterpreter>();
    case 78: return std::make_unique<_78_4L>();
    case 88: return std::make_unique<_88_FindCoin>();
    case 90: return std::make_unique<_90_XXL>();
    case 96: return std::make_unique<_96_NumberPazzle>();
    case 102: return std::make_unique<_102_YYY>();
    case 104: return std::make_unique<_104_6B>();
    case 109: return std::make_unique<_109_Curtain>();
    case 110: return std::make_unique<_110_Mirror>();
    case 111: return std::make_unique<_111_Handwheel>();
    case 112: return std::make_unique<_112_Fan>();
    case 113: return std::make_unique<_113_September>();
    case 114: return std::make_unique<_114_PokerDecor>();
    case 115: return std::make_unique<_115_PasswordBox>();
    default: return std::make_unique<MitiGeneric>(index);
  }
}

}  // namespace

void makePuzzles(std::vector<std::unique_ptr<Miti>>& registry) {
  for (int index = 0; index < Miti::kCount; ++index) registry.push_back(makePuzzle(index));
}

}  // namespace merrowin

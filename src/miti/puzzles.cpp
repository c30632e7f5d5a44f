/*
 * Builds the puzzles of a game, one for each number from 0 to Miti::kCount - 1, and appends them
 * to the caller's registry. makePuzzles() counts upwards, and makePuzzle() turns a number into an
 * object, either directly from a class or through a factory that is handed the number. Numbers
 * without a puzzle get an inert object, so the sequence has no gaps, and in a registry that starts
 * empty the position equals the number.
 */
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
#include "miti/locks/binary_converter.h"
#include "miti/locks/brick_keypad.h"
#include "miti/locks/cash_box.h"
#include "miti/locks/devices.h"
#include "miti/locks/door_selector.h"
#include "miti/locks/hand_wheels.h"
#include "miti/locks/keypad_boxes.h"
#include "miti/locks/keypads.h"
#include "miti/locks/mask_case.h"
#include "miti/locks/once_each_pads.h"
#include "miti/locks/phones.h"
#include "miti/locks/picture_story.h"
#include "miti/locks/route_panels.h"
#include "miti/locks/suit_panel.h"
#include "miti/miti.h"
#include "miti/scenery/books.h"
#include "miti/scenery/card_reader.h"
#include "miti/scenery/coat_mirror.h"
#include "miti/scenery/coffin.h"
#include "miti/scenery/common_tips.h"
#include "miti/scenery/displays.h"
#include "miti/scenery/documents.h"
#include "miti/scenery/door_switches.h"
#include "miti/scenery/fan.h"
#include "miti/scenery/hidden_items.h"
#include "miti/scenery/objects.h"
#include "miti/scenery/path_counters.h"
#include "miti/scenery/sewer_mirror.h"
#include "miti/scenery/star_circles.h"
#include "miti/scenery/switches.h"
#include "miti/scenery/ticker.h"
#include "miti/scenery/time_door.h"
#include "miti/scenery/wall_marks.h"
#include "world/world_keeper.h"

namespace merrowin {
namespace {

/// Stands in a slot that has no puzzle.
class MitiGeneric final : public Miti {
 public:
  using Miti::Miti;

  // Nothing in this class changes zt, re or re_arr, so there is no state of its own to describe.
  SavedShape savedShape() const override { return {}; }
  void showMiti() override {}
  void solve(Point /*at*/) override {}
};

// A new puzzle needs a case here and a Miti::kCount above its number. A forgotten case still
// compiles and yields MitiGeneric, which ignores clicks. Classes made directly are given no number
// here, so the one they pass to Miti has to be the one in their case; nothing in this function
// compares them.
std::unique_ptr<Miti> makePuzzle(int index) {
  switch (index) {
    case 1: return std::make_unique<_1_Tunnel>();
    // The number is passed on because makeItemSlots() serves 2, 21 and 106.
    case 2: return makeItemSlots(index);
    case 4: return std::make_unique<_4_WaWa>();
    case 6: return std::make_unique<_6_PassWord>();
    case 7: return std::make_unique<_7_Stock>();
    case 8: return std::make_unique<_8_Path>();
    case 9: return std::make_unique<_9_HandWheel>();
    case 10: return std::make_unique<_10_Piano>();
    case 11: return std::make_unique<_11_Nayin_zf>();
    case 12: return makeKnockWall(index);
    case 13: return std::make_unique<_13_Gas>();
    case 14: return std::make_unique<_14_Sight>();
    case 15: return std::make_unique<_15_JinShi>();
    case 16: return std::make_unique<_16_Coffin>();
    case 17: return std::make_unique<_17_Brick>();
    case 18: return makeSliderLock(index);
    case 19: return makeSliderLock(index);
    case 20: return makeKeyboardLock(index);
    case 21: return makeItemSlots(index);
    case 22: return makeKnockWall(index);
    case 23: return std::make_unique<_23_BMW>();
    case 24: return std::make_unique<_24_Math>();
    case 25: return std::make_unique<_25_Box>();
    case 26: return std::make_unique<_26_Poker>();
    case 27: return std::make_unique<_27_DoorControl>();
    case 28: return std::make_unique<_28_Money>();
    case 29: return std::make_unique<_29_ZST>();
    // makeWheelLock() serves 30, 47, 67, 82 and 83, and answers any other number with the puzzle
    // for 83. A number sent to it by mistake would therefore put a second _83_SOS, with index 83,
    // into the wrong slot.
    case 30: return makeWheelLock(index);
    case 31: return std::make_unique<_31_Mask>();
    case 32: return std::make_unique<_32_BaiBan>();
    // makePressCounter() serves 33, 73 and 91, so a change to it has to suit all three.
    case 33: return makePressCounter(index);
    case 34: return std::make_unique<_34_Screen>();
    case 35: return std::make_unique<_35_HuaRongDao>();
    case 36: return std::make_unique<_36_LianHuanHua>();
    case 37: return std::make_unique<_37_FourQueens>();
    case 38: return std::make_unique<_38_SixQueens>();
    case 39: return std::make_unique<_39_Xiangqi>();
    case 40: return std::make_unique<_40_TV>();
    case 41: return std::make_unique<_41_Cabinet>();
    case 42: return std::make_unique<_42_Mirror>();
    case 43: return std::make_unique<_43_PasswordBox>();
    case 44: return std::make_unique<_44_PasswordBox>();
    case 45: return std::make_unique<_45_Password>();
    case 46: return std::make_unique<_46_SAMPLE>();
    case 47: return makeWheelLock(index);
    // makeSwitchRow() knows 48 by its number and gives _50_Binary for the rest, so only 48 and 50
    // may go to it.
    case 48: return makeSwitchRow(index);
    case 49: return makeOrderLock(index);
    case 50: return makeSwitchRow(index);
    case 51: return std::make_unique<_51_BinaryConvertor>();
    case 52: return std::make_unique<_52_Time>();
    case 53: return std::make_unique<_53_Body>();
    // Puzzle 48 sets zt to 1 in this one when it is solved, so its saved shape has to admit state
    // 1.
    case 54: return std::make_unique<_54_Password>();
    case 55: return std::make_unique<_55_Password>();
    case 56: return std::make_unique<_56_HiddenItem>();
    case 57: return std::make_unique<_57_World>();
    case 58: return std::make_unique<_58_Password>();
    case 59: return std::make_unique<_59_DreamText>();
    case 60: return std::make_unique<_60_CommonTips>();
    case 61: return std::make_unique<_61_Hui>();
    case 62: return std::make_unique<_62_Water>();
    case 63: return std::make_unique<_63_BookShelf>();
    // _64_Book passes its own kIndex to Miti, so that constant and this label have to agree.
    case 64: return std::make_unique<_64_Book>();
    // makeLampGrid() serves 65, 71, 79 and 95, so a change to it has to suit all four.
    case 65: return makeLampGrid(index);
    case 66: return makeLetterWheels(index);
    case 67: return makeWheelLock(index);
    case 68: return std::make_unique<_68_CabinetDoor>();
    case 69: return std::make_unique<_69_PasswordBoxForBodyTester>();
    case 70: return std::make_unique<_70_PasswordBoxForWood>();
    case 71: return makeLampGrid(index);
    case 72: return std::make_unique<_72_Mark>();
    case 73: return makePressCounter(index);
    case 74: return std::make_unique<_74_Code>();
    case 75: return std::make_unique<_75_ABC>();
    case 76: return std::make_unique<_76_ShuDu>();
    case 77: return std::make_unique<_77_BrainFKInterpreter>();
    // Puzzle 83 prints the re of this one when it is drawn, and finds it by _78_4L::kIndex, which
    // has to equal this label.
    case 78: return std::make_unique<_78_4L>();
    case 79: return makeLampGrid(index);
    case 80: return std::make_unique<_80_Run>();
    case 81: return std::make_unique<_81_Phone>();
    case 82: return makeWheelLock(index);
    // Reaches _83_SOS through the default branch of makeWheelLock(), which has no case for 83.
    case 83: return makeWheelLock(index);
    case 84: return makeOrderLock(index);
    case 85: return std::make_unique<_85_Fan>();
    case 86: return std::make_unique<_86_TVsignal>();
    case 87: return std::make_unique<_87_CoinPhone>();
    case 88: return std::make_unique<_88_FindCoin>();
    case 89: return std::make_unique<_89_Picture>();
    case 90: return std::make_unique<_90_XXL>();
    case 91: return makePressCounter(index);
    case 92: return std::make_unique<_92_Password>();
    case 93: return std::make_unique<_93_MorseCode>();
    case 94: return std::make_unique<_94_64Gua>();
    case 95: return makeLampGrid(index);
    case 96: return std::make_unique<_96_NumberPazzle>();
    case 97: return std::make_unique<_97_Stone>();
    case 98: return std::make_unique<_98_Statue>();
    case 99: return makeKeyboardLock(index);
    case 100: return std::make_unique<_100_Writer>();
    case 101: return std::make_unique<_101_PasswordBox>();
    case 102: return std::make_unique<_102_YYY>();
    case 103: return std::make_unique<_103_PasswordBoxFor4X>();
    case 104: return std::make_unique<_104_6B>();
    case 105: return std::make_unique<_105_PasswordBoxForBu>();
    case 106: return makeItemSlots(index);
    case 107: return std::make_unique<_107_NightForCourtyard>();
    case 108: return std::make_unique<_108_JQK>();
    case 109: return std::make_unique<_109_Curtain>();
    case 110: return std::make_unique<_110_Mirror>();
    case 111: return std::make_unique<_111_Handwheel>();
    case 112: return std::make_unique<_112_Fan>();
    case 113: return std::make_unique<_113_September>();
    case 114: return std::make_unique<_114_PokerDecor>();
    case 115: return std::make_unique<_115_PasswordBox>();
    // Reached for 0, 3 and 5, the numbers below Miti::kCount that have no case. The number goes to
    // the constructor because one class fills all these slots.
    default: return std::make_unique<MitiGeneric>(index);
  }
}

}  // namespace

// Appends without clearing, so the registry should come in empty: after a second call on the same
// one, the new puzzle 64 would stand at 116 + 64 = 180. The vector may move its pointers as it
// grows, but the puzzles themselves stay where they are, so a plain pointer to one, or a captured
// this, remains valid.
void makePuzzles(std::vector<std::unique_ptr<Miti>>& registry) {
  for (int index = 0; index < Miti::kCount; ++index) registry.push_back(makePuzzle(index));
}

}  // namespace merrowin

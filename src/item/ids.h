/*
 * Gives names to item numbers, kind labels and item states, so that the rules elsewhere can
 * compare against them. The numbers are more than labels: several rules test ranges or calculate
 * with differences, which ties neighbouring items to their order. The kind labels are compared
 * with `Item::link` to choose a behaviour, such as whether a combination assembles parts or uses a
 * vessel. The states are values of `Item::zt`, mostly counted from 1, and also serve as indices
 * into an item's texts.
 */
#pragma once

#include <string_view>

/// The numbers of the items that a rule singles out.
namespace merrowin::items {

// Stands for an empty cell of the bag, for no inspected item, and for a key without a badge.
constexpr int kNone = -1;

constexpr int kMasterKey = 0;
/// Combined key n has tooth n, whatever its badge.
constexpr int kFirstCombinedKey = 1;
constexpr int kLastCombinedKey = 10;
/// Card key k stands for character k - 10.
constexpr int kCardKeyS = 11;
// Also the upper end for `canZuhe`, which accepts keys and cards from 1 to 12 and so leaves out
// the cards from 13 on.
constexpr int kCardKeyA = 12;
constexpr int kCardKeyM = 13;
constexpr int kCardKeyP = 14;
constexpr int kCardKeyL = 15;
// `cardKey` subtracts `kCardKeyS` to find the letter, so 11 to 16 must stay unbroken and in this
// order: 13 - 11 = 2 gives the third letter, M.
constexpr int kCardKeyE = 16;
constexpr int kNote = 17;
constexpr int kCodeBox = 18;
constexpr int kShoe = 19;
constexpr int kPoleStarBadge = 20;
constexpr int kFirstBadge = 21;
// `isBadge` accepts up to here, but `canZuhe` stops at 48: badges 49 to 55 pass the first test and
// fail the second.
constexpr int kLastBadge = 55;
constexpr int kPistol = 56;
constexpr int kBullets = 57;
constexpr int kHandWheel = 58;
constexpr int kMask = 59;
/// Tooth n is `kPlainTooth + n`.
constexpr int kPlainTooth = 60;
constexpr int kFirstPropBag = 71;
constexpr int kFood = 77;
constexpr int kPainkiller = 78;
constexpr int kClueBrick = 79;
constexpr int kSpareBrick = 80;
constexpr int kKeyOfPain = 82;
constexpr int kKeyOfAnger = 83;
constexpr int kKeyOfFright = 84;
constexpr int kWhiteKey = 87;
constexpr int kBlueKey = 89;
constexpr int kRedKey = 92;
constexpr int kDuck = 99;
constexpr int kOrangeStick = 100;
constexpr int kDollHead = 101;
constexpr int kDollLeftArm = 103;
constexpr int kDollLeftLeg = 105;
constexpr int kDollRightLeg = 106;
constexpr int kBankCard = 108;
constexpr int kWoodenChip = 109;
// Parts A and C must stay at 111 and 112, because the mop records a fixed part as its distance
// from this number and its shape allows only 1 and 2.
constexpr int kMop = 110;
constexpr int kHandbag = 114;
constexpr int kCoat = 115;
constexpr int kClockScore = 116;
constexpr int kPowerCord = 117;
constexpr int kFirstMetalPiece = 118;
constexpr int kLastMetalPiece = 121;
constexpr int kSalicylicAcid = 122;
// The one reagent that `react` tells apart by number; any other item of that kind fills the beaker
// as sulphuric acid.
constexpr int kAceticAnhydride = 123;
constexpr int kSulphuricAcid = 124;
constexpr int kBeaker = 125;
constexpr int kWoodStrip = 126;
constexpr int kPlayingCard = 127;
constexpr int kAntidote = 129;
constexpr int kMarker = 130;
constexpr int kGlowingCoin = 131;
constexpr int kPianoScore = 134;
constexpr int kUmbrella = 135;
constexpr int kCopperCoins = 144;
constexpr int kLooseTile = 146;
constexpr int kHydroiodicAcid = 150;
constexpr int kMorphine = 151;
constexpr int kPethidine = 152;
constexpr int kDarts = 153;
constexpr int kWastePaper = 154;
constexpr int kMirrorShard = 155;
constexpr int kStick = 156;
constexpr int kPackingTape = 157;
constexpr int kSilverRing = 158;
constexpr int kGoldRing = 159;
constexpr int kChipCoin = 160;
constexpr int kPhoto = 161;
constexpr int kMemoryStick = 162;

// The master key, 0, lies outside the range.
constexpr bool isCombinedKey(int item) { return item >= kFirstCombinedKey && item <= kLastCombinedKey; }
constexpr bool isCardKey(int item) { return item >= kCardKeyS && item <= kCardKeyE; }
/// A badge that fits the numbered teeth, which the pole star does not.
constexpr bool isBadge(int item) { return item >= kFirstBadge && item <= kLastBadge; }

/// The kind labels that `Item::link` holds.
namespace kind {
constexpr std::string_view kCombinedKey = "组合钥匙";
constexpr std::string_view kCardKey = "钥匙卡";
constexpr std::string_view kNote = "字条";
constexpr std::string_view kBadge = "钥匙柄";
constexpr std::string_view kTooth = "钥匙齿";
constexpr std::string_view kPropBag = "道具包";
constexpr std::string_view kFood = "食物";
constexpr std::string_view kMedicine = "药物";
constexpr std::string_view kBrick = "砖头";
constexpr std::string_view kDollPart = "索菲亚人偶";
constexpr std::string_view kMopPart = "拖把";
constexpr std::string_view kScore = "乐谱";
constexpr std::string_view kMetalPiece = "金属片";
constexpr std::string_view kReagent = "药剂";
// A result of this kind is not assembled: `f_zuhe` passes it to `useVessel`, and only if the
// vessel is the inspected item.
constexpr std::string_view kContainer = "容器";
constexpr std::string_view kReactant = "反应物";
constexpr std::string_view kUmbrella = "雨伞";
constexpr std::string_view kBlock = "方块";
constexpr std::string_view kEye = "眼球";
constexpr std::string_view kCoins = "铜板";
constexpr std::string_view kHexTile = "六角砖";
constexpr std::string_view kMirror = "镜子";
constexpr std::string_view kKeyRing = "钥匙串";
}  // namespace kind

// The states (`Item::zt`) of the items that have more than one.

namespace note {
// State 2 has no name here, so `Burnt` needs its value written out.
enum State { Readable = 1, Burnt = 3 };
}
namespace box {
enum State { Closed = 1, Open };
}
namespace shoe {
enum State { Whole = 1, Heel };
}
namespace mop {
// Each fixed part adds one, whichever comes first, so `HalfBuilt` does not say which part is
// missing; `re` does.
enum State { Bare = 1, HalfBuilt, Complete };
}
namespace stick {
enum State { Bare = 1, WithRibbon, WithShoe };
}
namespace reactant {
// Only a dry item reacts, and only with sulphuric acid; a soaked one is left as it is.
enum State { Dry = 1, Soaked };
}
namespace metal {
enum Side { Front = 1, Back };
/// What the back shows: `Item::re`.
enum Pattern { AsFound = 1, Blackened, Etched };
}  // namespace metal
namespace beaker {
// The beaker's state is its content. `useVessel` also looks up the content's name in the beaker's
// `re_arr` by this value, so renumbering has to include that list. Anything above `Empty` can be
// poured away with the restore button.
enum Content {
  Empty = 1,
  Water,
  AceticAnhydride,
  SulphuricAcid,
  DiluteAcid,
  AceticAcid,
  // The colours run from 11 to 18, apart from the liquids above, which end at 7.
  Red = 11,
  Yellow,
  Blue,
  White,
  Orange,
  Purple,
  Green,
  Black
};
}  // namespace beaker

}  // namespace merrowin::items

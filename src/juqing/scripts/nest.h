#pragma once

#include "item/ids.h"
#include "juqing/plot.h"

namespace merrowin {

/// The warehouse: the chapter's own story, on route 3. docs/story.md tells it.
class _36_Nest final : public Plot {
 public:
  enum Scene {
    kNoScene = 0,
    kFarRoom,
    kLiftManhole,
    kIntoSewer,
    kBodyInWell,
    kRingOutOfReach,
    kStickTooShort,
    kRibbon,
    kShoe,
    kGhost,
    kWellFull,
    kGirl,
    kKeysPage1,
    kKeysPage2,
    kKeysPage3,
    kKeysPage4,
    kGhostAgain,
    kWhisper,
    kAmbush,
    kGoldRing,
    kDamingFreed,
    kWeichenFreed,
    kGirlSpeaks,
    kDiary,
    kAlarm,
    kEscape,
    kPushManhole,
    kVisitDaming,
    kPartCompany,
    kReunion,
    kCellUnlocked,
    kSilverRing,
    kPanel,
    kMainDoorOpen,
    kMainDoorLocked,
    kVentTooNarrow,
  };

  _36_Nest();

  /// Sets up the story's own state, at the route choice.
  void prepare(double damingsStamina);
  SavedShape savedShape() const override;
  /// Presses one key of the suit panel, as someone does who tries it out. Five presses leave it as it was.
  static void stepPanelCell();
  /// Five presses of that key, each beeping once more than the one before, as the lead tries it out.
  static Entries panelPresses();
  /// The well was filled and drained once more, and the mud at its bottom is gone.
  static bool wellWashed();

 private:
  enum Rooms { kCell1 = 201, kCell2, kCell3, kGuardRoom, kCorridor, kMirrorSewer, kWell, kSewer };
  static constexpr int kGroundFloor = 10;
  static constexpr int kSewerFloor = 11;
  /// Each is the side that one walks in or climbs down by; the next number is the way back.
  enum Doors {
    kCell1Door = 301,
    kCell2Door = 303,
    kCell3Door = 305,
    kMainDoor = 309,
    kCell1ToMirrorSewer = 311,
    kCell3ToMirrorSewer = 313,
    kVent = 315,
    kWellHatch = 317,
    kRollerDoor = 319,
    kCell1ToSewer = 321,
    kCell3ToSewer = 323,
  };
  enum Puzzles { kMirror = 110, kValve = 111, kSuitPanel = 114 };
  /// The arguments of the shoe scene's two hooks.
  enum ShoeHook { kTieShoe = 1, kUntieShoe };
  static constexpr int kVisitWithTape = 3;

  void trigger(Point at) override;
  void build(int scene) override;
  void branch() override;
  void setValue(int argument) override;

  void applyRules();
  Scene sceneFor(Point at);
  Scene inCell1(Point at);
  Scene inCell3(Point at) const;
  Scene inGuardRoom(Point at) const;
  Scene inCorridor(Point at);
  Scene inWell(Point at) const;
  Scene inSewer(Point at) const;
  Scene atMirror(Point at) const;
  Scene atGap() const;
  /// The locked door under the pointer that a key ring can be tried on, or -1.
  static int f_door(Point at);

  void keyPicked();
  void tryKey(int number);
  static void rebuildStick(items::stick::State state);

  static bool taken(int item);
  static bool hasCompany() { return now_ranks.size() > 1; }
  static bool valveOpen();
  /// The well was filled and drained once, and twice (or any even number of times).
  static bool wellDrained();
  static bool wellShowsCardClue();

  /// The talks with 大明 while he waits in his cell.
  int visits() const { return re[1].integer(); }
  /// The companions in the party, and those who wait in the corridor.
  static std::vector<int> companions();
  std::vector<int> waiting() const;
  void setWaiting(const std::vector<int>& characters);

  // The scenes, by number, and passages that several of them share.
  void module_1();
  void module_2();
  void module_3();
  void module_4();
  void module_5();
  void module_6();
  void module_7();
  void module_8();
  void module_9();
  void module_10();
  void module_11();
  void module_12();
  void module_13();
  void module_14();
  void module_15();
  void module_16();
  void module_17();
  void module_18();
  void module_19();
  void module_20();
  void module_21();
  void module_22();
  void module_23();
  void module_24();
  void module_25();
  void module_26();
  void module_27();
  void module_28();
  void module_29();
  void module_30();
  void module_31();
  void module_32();
  void module_33();
  void module_34();
  void module_35();
  void discoverRing();
  void lookAtBody();
  void talkWhileSearching();
  void keyPage(const std::vector<std::string>& lines);
  void rattleLock();
  void showPortraits(const std::vector<int>& characters);

  /// The key ring and the door of the key menu in progress.
  int now_item = -1;
  int now_door = -1;
};

}  // namespace merrowin

#pragma once

#include <string>
#include <string_view>

#include "core/record.h"
#include "sl/settings.h"

namespace merrowin {

/// The local records: the settings, eighteen slots and thirty chapter starts. They live in the platform's store.
class SL {
 public:
  static constexpr int kSlots = 18;
  static constexpr int kAutosaveSlot = 1;
  static constexpr int kChapterStarts = 30;
  static constexpr int kChaptersPerRoute = 5;
  /// Why a record did not reach the disk, as the player is told.
  static constexpr std::string_view kUnwritable = "磁盘已满，或存档文件夹只读";

  /// The pages of the save/load screen.
  enum Mode { Save = 1, Load = 2, ChapterStarts = 3 };

  /// The page on which the next save/load screen opens.
  static inline Mode sl_mode = Load;
  /// True only while a saved game is being restored.
  static inline bool loadingStatus = false;

  static std::string settingsName() { return slotName(0); }
  /// From 1.
  static std::string slotName(int slot) { return "qvl3_" + std::to_string(slot); }
  /// From 0.
  static std::string chapterStartName(int index) { return "qvl3_f" + std::to_string(index); }

  /// The settings record. `Settings` has typed accessors for its keys.
  static const Record& s0();
  static Record& editS0();

  /// Once at each start. Settings of another version, or none on a first start, are reset and every saved game is
  /// cleared, its file kept under another name. Damaged settings, and settings without a version beside saved games,
  /// fall back to their defaults and cost no saved game.
  static void s0_init();
  /// At each game's set-up: sizes the scene counters for a new version, and stamps the version.
  static void s0_init_2();
  /// Whether a game of this version has ever been set up.
  static bool versionStamped();

  /// Opens the save/load screen over the current screen, on the page `sl_mode`.
  static void openScreen();

  static void reset();
};

}  // namespace merrowin

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/shape.h"
#include "core/value.h"
#include "juqing/cast.h"
#include "juqing/entry.h"

namespace merrowin {

class SceneLayer;

/// The base of every script, and the keeper of the party.
///
/// The play screen offers each release to all plot slots. A script decides in `trigger` whether one of its scenes
/// starts, writes that scene's entries in `build`, and the engine then plays one entry for each click.
class Plot {
 public:
  static constexpr int kCount = 71;
  /// The slots that hold this chapter's scripts.
  enum Slot { kOpening = 0, kHints = 4, kItemUse = 5, kAssist = 6, kTutorial = 9, kWarehouse = 36 };

  Plot(int slot, int scenes);
  Plot(const Plot&) = delete;
  Plot& operator=(const Plot&) = delete;
  virtual ~Plot();

  const int plot_index;
  /// Scenes are numbered from 1 to this.
  const int m_total;

  // The three values that a saved game keeps.

  /// How often each scene was started in this game; entry 0 is unused.
  std::vector<int> done;
  Value re;
  Value re_arr;
  /// All that `re` and `re_arr` can hold; by default both are nothing. A slot saves no `zt`.
  virtual SavedShape savedShape() const;

  /// `done[scene]`, and 0 for a scene that this slot does not have.
  int starts(int scene) const;
  bool seen(int scene) const { return starts(scene) > 0; }
  /// A scene that this slot does not have is neither seen nor unseen.
  bool unseen(int scene) const { return scene >= 1 && scene <= m_total && done[scene] == 0; }

  std::string info;
  /// The item whose inspection view closed last. The inventory tells the hint and assist slots.
  int ck_item = -1;

  // The running scene.

  Entries note;
  /// The position of the current entry in `note`.
  int num = -1;
  /// The scene being played, or -1.
  int index = -1;
  /// The line, 1 to 4, that was picked at the last choice.
  int select = 0;

  /// Takes one release: may start a scene, and steps this slot's running one.
  void f_plot(Point at);
  /// Takes one step, if the engine is ready for it.
  void playPlot();
  /// Plays the current entry and the prefixes before it.
  void showNote();
  /// Takes a release while a choice waits.
  void s_mouseClick(Point at);
  void end();
  /// Fast-forward stops here.
  bool atChoice() const;
  /// The entries that the scene would be written with if it started now, without starting it. For reading the
  /// writing through; what a builder sets in passing stays set.
  Entries rehearse(int scene);

  // The engine.

  enum class State {
    Idle,     ///< no scene, or a line is being typed
    Ready,    ///< the next click takes a step
    Busy,     ///< something fades in, a choice waits, or a cut-away plays
    Leaving,  ///< portraits fade out, or the scene crosses a door
  };
  static inline State zt = State::Idle;
  /// The slot whose scene runs, or -1.
  static inline int now_plot = -1;
  /// Fast-forward is on.
  static inline bool auto_ = false;
  static inline bool showSelect = false;
  /// The running scene holds the inspection view open.
  static inline bool ck = false;
  /// The characters in the shown portrait slots; 0 is an empty slot.
  static inline std::vector<int> arr_man;
  static constexpr int window_total = 6;

  /// No scene runs and no cut-away plays.
  static bool idle() { return now_plot == -1 && zt == State::Idle; }
  /// How often the running scene was completed on this route, in any game.
  int completions() const;

  // The party. Lists are indexed by character unless they say otherwise.

  enum Rank { kAbsent = 0, kInParty = 1, kGone = 2 };
  /// A stamina or headache that is not kept for this character.
  static constexpr double kUntracked = -1;
  static constexpr int kNameCount = 30;

  static inline std::vector<std::string> name;
  static inline std::vector<std::string> fullName;
  /// The identity letters of characters 1 to 6; empty for everyone else.
  static inline std::vector<std::string> ID;
  /// 1 once the name is known in this game. It may be shorter than the cast: ask `knows`.
  static inline std::vector<int> knowName;
  /// Each character's `Rank`. It starts with seven entries and grows as others join: ask `inParty`.
  static inline std::vector<int> ranks;
  /// The members in the order of their windows.
  static inline std::vector<int> now_ranks;
  /// Stamina and headache in percent, for all `cast::kCount` characters.
  static inline std::vector<double> power;
  static inline std::vector<double> pain;
  /// The outfits available and the one worn, for `kNameCount` characters.
  static inline std::vector<int> dress;
  static inline std::vector<int> now_dress;
  /// The viewpoint character.
  static inline int now_js = 0;
  /// Rests taken, and puzzles solved by asking: both cost score.
  static inline int rest = 0;
  static inline int dj = 0;
  static inline int susu_room = 0;

  static bool knows(int character);
  /// In this game only.
  static void setKnown(int character);
  static bool inParty(int character);
  /// The characters of this rank, in increasing number.
  static std::vector<int> getRanks(int value = kInParty, int except = -1);
  static bool searchRanks(int character);
  static void f_addMan(const std::vector<int>& characters);
  /// Charges stamina and headache, unless a scene runs, and redraws.
  static void f_change(const std::vector<int>& members = getRanks(), double loss = 0.1, double painGain = 4);
  /// The first member who must rest, or -1.
  static int f_tired();
  /// The stamina as it is shown: "50" as given, "35.0" once a charge has worn it down.
  static std::string powerText(int character);
  /// The stamina as a save keeps it: the number, or while a charge's result stands its one-decimal text ("49.0"), which
  /// a number alone cannot tell from a "49" that was given.
  static Value savedPower(int character);
  static void restorePower(int character, const Value& saved);
  /// What `savedPower` may give for a stamina from `least` to `most`.
  static Shape savedPowerShape(double least, double most);
  /// The stamina letter as coloured markup; style 1 puts it between 【 and 】.
  static std::string show_powerLevel(int character, int style = 1);
  /// Changes the outfits in the game and in the settings; -1 leaves a value as it is.
  static void set_dress(int character, int count = -1, int worn = -1);
  /// Redraws the headache overlay and the party windows.
  static void show_change();
  static void showRanks();

  /// The engine and the party as every game starts with them. The player's name stays. Call it before `makePlots`.
  static void newGame();
  static void reset();

 protected:
  /// Tests the script's triggers and calls `start` on a hit. Asked at every release while `idle()`.
  virtual void trigger(Point at) = 0;
  /// Writes the entries of a scene.
  virtual void build(int scene) = 0;
  /// Decides at a `jump()` how the scene goes on. Unless it calls `continueWith` or `cutShort`, the entries after the
  /// jump follow. If it leaves `zt` other than `Ready`, the next entry waits for the script to call `showNote`.
  virtual void branch() {}
  /// What a `hook(argument)` entry does.
  virtual void setValue(int /*argument*/) {}
  /// Whether a release beside the lines of a choice ends the scene.
  virtual bool choiceCancels() const { return false; }

  /// Opens the scene layer on a scene.
  void start(int scene);
  void write(Entries entries);
  /// For `branch`: puts another scene in place of what follows the jump.
  void continueWith(int scene);
  /// For `branch`: ends the scene at the jump.
  void cutShort();
  /// Right after `start`: lets the same click show the first entry.
  static void skipOpening();

 private:
  friend class Performer;

  const Entry* entryAt(int position) const;
  void countCompletion(int scene) const;
  static void saveAtEnd();
  void beginScene(int scene);

  /// The scene of the previous step, to notice a jump into another.
  int s_index = -1;
  std::unique_ptr<SceneLayer> layer_;
  static inline bool autosave_ = true;
};

/// Fills the plot registry. On a new game the opening scene starts in here, so the play screen must stand.
void makePlots(std::vector<std::unique_ptr<Plot>>& plots);

}  // namespace merrowin

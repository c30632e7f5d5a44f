#pragma once

#include <array>
#include <optional>
#include <vector>

#include "item/ids.h"
#include "stage/clip.h"

namespace merrowin {

class Item;

/// The inventory: a bag for each character, the bar that shows one of them, the item in the player's hand and the
/// inspection view. Items are passed by number, and characters default to -1 where the operation has a usual one.
class Wpl {
 public:
  static constexpr int kBags = 31;
  /// Slots on a page, their columns, and pages in a bag.
  static constexpr int gz_total = 10;
  static constexpr int gz_line = 2;
  static constexpr int t_page = 5;
  static constexpr int kCells = gz_total * t_page;

  /// An empty cell holds `items::kNone`.
  using Bag = std::array<int, kCells>;

  // What a saved game keeps.

  static inline std::array<Bag, kBags> rw_get{};
  /// How many items each bag holds, by character; at least six entries.
  static inline std::vector<int> total;
  static inline int top = 0;
  static inline int bottom = gz_total - 1;

  /// The character whose face the bar shows, or -1.
  static inline int now_wpl = -1;
  static inline int page = 1;
  /// The selected item, its cell, and the selection before it.
  static inline int now_item = items::kNone;
  static inline int now_item_index = -1;
  static inline int s_now_item = items::kNone;
  /// The current release picked something up.
  static inline bool haveGet = false;

  /// The item in the inspection view.
  static inline int ck_item = items::kNone;
  /// The current release closed the view with its back button.
  static inline bool ck_justOff = false;
  /// The use button was pressed; the item-use script clears this.
  static inline bool tips = false;

  static void reset();
  /// Empty bags and empty hands for a new game.
  static void init();

  // The bags.

  /// The bag that the bar shows.
  static Bag& get();
  /// Shows a character's bag and face; by default the viewpoint character's.
  static void changeWpl(int who = -1);
  /// Shows a bag, under the face of `now_wpl`, and marks all in it as taken.
  static void f_load(int who);
  static Bag& get_rw_wpl(int who) { return rw_get.at(who); }
  /// Replaces a bag. Nothing is redrawn.
  static void set_rw(int who, const std::vector<int>& preset);
  /// Whether that character's bag holds the item; by default, any bag of the party but the player's own.
  static bool searchWpl(int item, int who = -1);
  static bool f_get(int item) { return cellOf(item).has_value(); }
  /// The item's first cell in the shown bag.
  static std::optional<int> cellOf(int item);
  static int freeCells(const Bag& bag = get());

  /// Stores an item in the shown bag; `who` only says whose count grows. A full bag stores nothing.
  static void addItem(int item, int who = -1);
  /// The same for a counted item, which takes one cell however many units there are.
  static void addItem2(int item, int who = -1);
  /// Uses an item once, and drops the selection. Its last use takes it out of the bag, or out of the world.
  static void subItem(int item, bool removeAtOnce = true, int who = -1);
  /// Takes an item out of the shown bag, after showing the bag of `who` if one is named.
  static void subItemAtOnce(int item, int who = -1);

  // The bar.

  static void showItem(int pageToShow = 1);
  /// Turns to the item's page, and moves the pointer clip over its cell or, without one, makes the cell blink.
  static void DingWei(const Clip& pointer, int item);
  static void DingWei(int item) { DingWei(Clip(), item); }
  /// The slot clip of the shown page that holds the item; missing if none does.
  static Clip slotShowing(int item);
  /// The selected item, or null.
  static Item* selected();
  /// Drops the selection.
  static void sub_now_item(bool noEffect = false);
  /// An item hangs on the pointer. The drag turns pages by itself for as long as the button is held.
  static bool dragging();

  /// A release, or a move with the button held: selects, deselects, inspects, starts a drag or ends it.
  static void getItem(Point at);
  /// A press, which may be on a page tab.
  static void changePage(Point at);
  /// The last step of a release: once nothing is selected, inspected pictures answer clicks again.
  static void endRelease();

  // The inspection view.

  /// The item in the view, or null.
  static Item* inspected();
  /// Opens the view on the selected item, switches to it, or closes the view.
  static void f_ck();
  /// Puts another item into the view that is open.
  static void showInView(Item& item);
  /// Whether the view offers the use button: for food, medicine or coins of which the shown bag holds a unit.
  static bool usable(const Item& item);
  /// Shows or hides all buttons and their backdrop, or only the given one.
  static void showBtn(bool show, const Clip& button = {});

  /// The first steps of every release: the restore, use and back buttons, then the delete offer.
  static void pressButtons(const MouseEvent& event);
  static void fj_btn(const MouseEvent& event);
  static void sy_btn(const MouseEvent& event);
  static void back_btn(Point at);
  static void dq_btn(const MouseEvent& event);
  /// Offers to delete an item whose `chance` asks for that, or takes the player's answer.
  static void tipsSubItem(int item, Point at);

 private:
  static int pageOf(int cell) { return cell / gz_total + 1; }
  static int& totalOf(int who);
  static void spendUnit(Item& item);

  static Clip bar();
  static void drawSlot(const Clip& slot, int content);
  static void showPage();
  static void highlight(std::optional<int> cell);
  static void blink(int cell);
  static void stopBlinks();
  static void turnTo(int number);
  static std::optional<int> cellUnder(Point at);
  static void touchCell(int cell);
  static void select(int cell);
  static void inspectSelected();
  static void startDrag();
  /// Ends a drag over a cell.
  static void f_change(int cell);
  static void removeGhost();

  static void openView();
  static void closeView();

  /// Whose bag `get` is. It can differ from `now_wpl`.
  static inline int shown_ = 0;
  /// The page on which the drag started.
  static inline int s_page = 1;
  static inline Point pressedAt_;
  /// The view was opened from a close-up, and returns to it.
  static inline bool overCloseUp_ = false;
};

}  // namespace merrowin

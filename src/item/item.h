#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/shape.h"
#include "core/value.h"
#include "item/ids.h"
#include "item/texts.h"
#include "stage/clip.h"

namespace merrowin {

/// What must be in the player's hand to take an item.
struct Need {
  static constexpr int kEmptyHand = -1;
  /// Only a puzzle or a scene gives it. The refusal is the item's own `tips[-item]`.
  static constexpr int kNeverByClick = -2;

  int item = kEmptyHand;
  int state = 1;
};

/// Where an item lies until it is taken: in the slot clip `mc<slot>` of a room, or of a named part of any room.
struct Place {
  Place(int room, int slot, std::optional<Need> need = {}) : room(room), slot(slot), need(need) {}
  /// `holder` is a path in the room clip, such as "m20".
  Place(std::string holder, int slot) : holder(std::move(holder)), slot(slot) {}

  bool inRoom() const { return holder.empty(); }

  int room = -1;
  std::string holder;
  int slot;
  /// In place of the item's own condition.
  std::optional<Need> need;
};

/// What an item combines into. Two items fit when their rules share a result.
struct Combination {
  /// Two attachments never combine with each other.
  static constexpr int kAttachment = -1;

  /// One result, or for a badge every key that it fits.
  std::vector<int> results;
  /// When both rules have one, the inspected item's may not exceed the selected item's.
  std::optional<int> order{};
};

/// One of the things that the player finds, carries and uses. Most items are nothing but this record.
class Item {
 public:
  static constexpr int kCount = 164;
  /// For a call of `special` that is no click.
  static constexpr Point kNowhere{-1, -1};

  /// `chance` counts the uses that are left; these values have a meaning of their own.
  enum Chance { Kept = -2, OfferDeletion = -1, Deleted = 0, LastUse = 1, Lasting = 999 };

  explicit Item(int index) : index(index) {}
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  virtual ~Item() = default;

  const int index;

  // What a saved game keeps; see `savedItemFields`.

  /// 1 once it has been taken, wherever it is now.
  int get = 0;
  /// Neither drawn at its place nor to be taken there.
  bool hide = false;
  /// The state, from 1.
  int zt = 1;
  Texts name;
  Texts info;
  /// One of `items::kind`, or empty.
  std::string link;
  int chance = LastUse;
  /// The item's own value; for a counted item, the units held by all characters.
  Value re;
  /// The item's own list; for a counted item, which of its places have given their units.
  Value re_arr = Value::emptyList();
  /// For a counted item, the character who holds each unit that was ever got; -1 once it is used.
  std::vector<int> owner;
  Need getNeedOther;
  /// The parts that it was made of: for a combined key, its tooth and its badge.
  std::vector<int> zuheArr;

  /// All that `zt`, `re` and `re_arr` can ever hold.
  SavedShape shape{.zt = Shape::exactly(1)};
  SavedShape savedShape() const { return shape; }

  // What is not saved.

  /// At most one, unless the item is counted.
  std::vector<Place> p;
  /// The place that `getPath` matched last.
  int p_index = 0;
  /// The units that each place gives. Only a counted item has any.
  std::vector<int> get_arr;
  /// The character whose bag received it last, or -1.
  int get_js = -1;
  /// Entry d answers a try with this item at a place that needs it d states further on.
  Texts tips;
  std::optional<Combination> zuhe;
  /// What a combination that leaves it in that state says.
  Texts zuheInfo;
  /// A badge's mansion or star, and its element.
  std::string note;
  std::string mark;
  /// A block's value in the two-faced box, and a hexagonal tile's picture.
  int yj_index = -1;
  int m_index = -1;
  /// False while a click on the inspected picture means a combination rather than a turn.
  bool check = true;
  bool isShanGuang = false;

  bool taken() const { return get == 1; }
  bool counted() const { return !get_arr.empty(); }
  /// Whether it still lies at the place that was matched last.
  bool liesAtPlace() const;
  /// The name of the current state as messages show it: green, between 【 and 】.
  std::string highlightedName() const;
  /// The badge inside a combined key, or -1.
  int badge() const;
  /// The units of a counted item that this character holds.
  int f_owner(int character) const;

  /// Gives the item to a character of the party; for -1 or anyone else, to its last receiver or the viewpoint
  /// character. A full bag refuses it: the player is told, nothing changes and the answer is false.
  bool gt(int receiver = -1, bool announce = true);
  /// Whether `gt` would find room for it, once `leaving`, if named, has been used up and has left the shown bag.
  bool hasRoom(int receiver = -1, const Item* leaving = nullptr) const;
  /// Marks it as taken, and answers who has it.
  int get_init(int receiver = -1);
  /// The pick-up test of one release.
  void getItem(const MouseEvent& event);
  /// Combines this, the inspected item, with the selected one.
  void f_zuhe();
  /// Whether this and the selected item are a key or card from 1 to 12 and a mansion badge, in either order.
  bool canZuhe() const;

  /// The slot clip of the current view in which it lies. Inside a puzzle, `preferClose` asks for the spot's copy.
  Clip getPath(bool preferClose = true);
  /// Draws it at its place in the current view, or empties that place.
  void showItem();
  /// Shows it, in its state and with whatever is written on it, in any instance of `items/slot`.
  void draw(const Clip& slot) const;
  /// The frame of `items/slot` that shows it.
  int slotFrame() const { return index + 2; }
  /// The frame of its picture for its state.
  virtual int displayFrame() const { return zt; }

  /// The item's own hook: runs after every release with the pointer, and after every redraw with `kNowhere`.
  virtual void special(Point /*at*/) {}
  /// Presses and moves come only while it is inspected.
  virtual void mouseDown(Point /*at*/) {}
  virtual void mouseMove(Point /*at*/) {}
  /// For an item that is a puzzle: whether it may be solved now, and solving it.
  virtual bool ff_re() { return false; }
  virtual void f_ok() {}

  /// The identity letter of a card key; empty for any other item.
  static std::string_view cardKey(int item);
  /// The offer to delete an item is waiting for its answer.
  static inline bool showSelect = false;
  static void reset() { showSelect = false; }

 protected:
  /// Fills in the details of its picture, which already stands on the right frame.
  virtual void decorate(const Clip& /*picture*/) const {}
  /// Its picture in the inspection view while the player has it open there; otherwise missing.
  Clip inspectedPicture() const;
  /// Draws it afresh in the bag bar, and with `redraw` in the inspection view too.
  void redrawInBar() const;
  void redraw() const;

 private:
  int chooseReceiver(int wanted) const;
  /// `atPlace` when it is picked up where it lies.
  bool give(int receiver, bool announce, bool atPlace);
  /// Answers how many units came.
  int addUnits(int receiver, bool atPlace);
  void drawAtPlace(const Clip& slot);
  bool withinReach() const;
  void refuse(const Need& need) const;
};

/// The 164 items of a new game, by number.
std::vector<std::unique_ptr<Item>> makeItems();

/// Tries key `number` of the gold ring at a door. If it fits, both sides of the passage are open afterwards.
bool f_unlock(const Item& goldRing, int door, int number);

}  // namespace merrowin

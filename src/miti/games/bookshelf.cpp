/*
 * Runs a bookcase puzzle whose shelves must match a fixed arrangement of books and metal plates.
 * `re_arr` holds the contents of the places, and `re` the numbers of the plates among them, so the
 * two must change together. A click in solve() slides something, inserts the held plate, or
 * presses the reset button. After a change, the shelves are compared with the goal, which counts
 * only once ff_re() holds.
 */
#include "miti/games/bookshelf.h"

#include <utility>

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "miti/plates.h"
#include "shell/main_screen.h"
#include "world/map.h"

namespace merrowin {
namespace {

constexpr int kShelves = 4;
constexpr int kPlaces = 6;
constexpr int kEmpty = 0;
constexpr int kBook = 2;
constexpr int kPhotoRoom = 72;
constexpr int kDoor = 217;
/// It stands among the books at the start.
constexpr int kHiddenPlate = 119;

Value tidyShelves() { return Value::filled(kShelves, {kEmpty, kEmpty, kEmpty, kBook, kBook, kBook}); }

// The goal, in the same form as `re_arr`: a place is empty, a book, or a pair of plate and face.
// The comparison covers the pair, so the right plate with the wrong face does not match.
Value photographed() {
  return {{kBook, kEmpty, {118, plates::kSign}, kBook, kBook, kEmpty},
          {{119, plates::kSpine}, kBook, kBook, kEmpty, kEmpty, kBook},
          {kEmpty, kBook, {120, plates::kSpine}, kEmpty, kBook, kBook},
          {kBook, kBook, kEmpty, kBook, kEmpty, {121, plates::kSign}}};
}

void draw(const Clip& bookcase, const Value& shelves) {
  for (int number = 0; number < kShelves * kPlaces; ++number) {
    const Value& content = shelves[number / kPlaces][number % kPlaces];
    const Clip place = bookcase.find("mc.b", number);
    place.setVisible(content != kEmpty);
    place.gotoAndStop(content.isList() ? content[1].integer() : kBook);
    // Frame 1 means no plate; the first metal piece takes frame 2 and the others follow in order.
    place["rivets"].gotoAndStop(content.isList() ? content[0].integer() - items::kFirstMetalPiece + 2 : 1);
  }
}

}  // namespace

_63_BookShelf::_63_BookShelf() : Miti(63) {
  // The hidden plate is entered in both values, so a reset accounts for it like one the player
  // inserted.
  re = Value{kHiddenPlate};
  re_arr = tidyShelves();
  re_arr.at(1).at(2) = {kHiddenPlate, plates::kSpine};
}

SavedShape _63_BookShelf::savedShape() const {
  const Shape plate = Shape::integer(items::kFirstMetalPiece, items::kLastMetalPiece);
  const Shape place = Shape::oneOf({kEmpty, kBook}) | Shape::tuple({plate, Shape::integer(1, plates::kFaces)});
  return {Shape::integer(Unsolved, Solved), Shape::list(0, kShelves * kPlaces, plate),
          Shape::list(kShelves, Shape::list(kPlaces, place))};
}

void _63_BookShelf::showMiti() {
  for (const Clip& bookcase : faces()) {
    draw(bookcase, re_arr);
    bookcase.find("wood").setVisible(Main::item(items::kWoodStrip).taken());
  }
  if (label()) draw(label(), photographed());
}

void _63_BookShelf::solve(Point at) {
  if (closeUp(at) != Click::Inside) return;
  say("");
  const auto place = firstHit(area()["mc"], "b", kShelves * kPlaces, at);
  Item& strip = Main::item(items::kWoodStrip);
  if (place && act(*place / kPlaces, *place % kPlaces)) {
    // This is tested only after a change on the shelves. An arrangement finished before the photo
    // room was visited needs a further change before it can count.
    if (zt == Unsolved && ff_re() && re_arr == photographed()) f_ok();
  } else if (const Clip button = area()["btn"]; button.hit(at)) {
    button.gotoAndPlay(2);
    resetShelves();
  } else if (area()["wood"].hit(at) && !strip.taken()) {
    strip.gt();
  }
  showMiti();
}

bool _63_BookShelf::act(int shelf, int place) {
  Value& row = re_arr.at(shelf);
  if (row[place] != kEmpty) {
    // Things slide one place to the left and never back: a click on the fourth place turns 0 0 0 2
    // 2 2 into 0 0 2 0 2 2. Undoing a slide takes a reset.
    if (row[place - 1] != kEmpty) return false;
    row.at(place - 1) = std::exchange(row.at(place), kEmpty);
    play("lock");
    return true;
  }
  const Item* plate = heldItem();
  if (!plate || plate->link != items::kind::kMetalPiece) return false;
  // The face is fixed at the moment of insertion, from the way the held plate is showing.
  row.at(place) = {plate->index, plates::faceShownBy(*plate)};
  re.push(plate->index);
  Wpl::subItem(plate->index);
  play("on");
  return true;
}

void _63_BookShelf::resetShelves() {
  // Room for all the listed plates is required before anything is cleared, so a refusal leaves the
  // shelves and the list as they were.
  if (Wpl::freeCells() < re.size()) return say("物品栏已满。");
  re_arr = tidyShelves();
  if (re.size() == 0) say("重置成功。", "on");
  // The list is emptied as it is read, in step with the tidy shelves, which hold no plates. The
  // hidden plate is therefore off the shelves after the first reset.
  for (const int plate : std::exchange(re, Value::emptyList()).integers()) Main::item(plate).gt();
}

bool _63_BookShelf::ff_re() { return Main::map().visited(kPhotoRoom); }

void _63_BookShelf::f_ok() {
  // Once this is set, solve() no longer calls f_ok(), so the door and the cut-away are triggered
  // once.
  zt = Solved;
  openPassage(kDoor);
  play("on");
  // The cut-away ends in free exploration, which a close-up left open would block.
  closeCloseUp();
  Change::start(index);
}

}  // namespace merrowin

#include "miti/games/whiteboard.h"

#include <array>
#include <utility>

#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "world/map.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr int kDays = 30;
constexpr int kEmpty = -1;

/// The class of the cards 1 to 10: the thick line in the well that each is written at.
constexpr std::array kClasses{1, 2, 3, 4, 1, 3, 2, 4, 1, 3};
/// The class that belongs on each day, week by week from Monday the 1st.
constexpr std::string_view da =
    ".111..."
    "3....2."
    "3....2."
    "3.44..."
    "..";

Value::List cardsAndGaps() {
  Value::List days(kDays, kEmpty);
  for (std::size_t card = 0; card < kClasses.size(); ++card) days[card] = {card + 1, kClasses[card]};
  return days;
}

}  // namespace

_113_September::_113_September() : Miti(kIndex) {
  re = 0;
  re_arr = Greeter::rndOrder(cardsAndGaps());
}

SavedShape _113_September::savedShape() const {
  return {Shape::integer(Fixed, TurnedOver), Shape::integer(0, kClueSeen), Shape::permutationOf(cardsAndGaps())};
}

void _113_September::showMiti() {
  showFromAfar();
  const Clip board = area();
  if (!board) {
    if (!Room::previewing()) xz.reset();
    return;
  }
  board.gotoAndStop(zt == TurnedOver ? 2 : 1);
  if (zt == TurnedOver) return;
  for (int day = 0; day < kDays; ++day) {
    const Clip place = board.part("mc.b", day);
    place.setAlpha(holdsCard(day) ? 1 : 0);
    place.field("t").setText(re_arr[day][0].text());
    place["xz"].setVisible(day == xz);
  }
}

/// The board as the room shows it beside the door: its magnets where they are, or its back once it is turned.
void _113_September::showFromAfar() const {
  const Clip board = label();
  if (!board) return;
  board.gotoAndStop(zt == TurnedOver ? 2 : 1);
  if (zt == TurnedOver) return;
  // Close to, the magnets are the puzzle's own, and this shows only the back.
  for (int day = 0; day < kDays; ++day) board.find("b", day).setVisible(holdsCard(day));
}

void _113_September::solve(Point at) {
  if (!area()) return;
  const auto day = zt == Fixed && !heldItem() ? firstHit(area()["mc"], "b", kDays, at) : std::nullopt;
  if (day) {
    touch(*day);
  } else {
    xz.reset();
    if (zt == Loosened && area().hit(at)) {
      zt = TurnedOver;
      play("on");
    }
  }
  showMiti();
}

void _113_September::touch(int day) {
  if (holdsCard(day)) {
    xz = day;
    return play("select");
  }
  if (!xz) return;
  re_arr.at(day) = std::exchange(re_arr.at(*xz), kEmpty);
  xz.reset();
  if (ff_re() && matchesPattern()) return f_ok();
  play("on");
}

bool _113_September::matchesPattern() const {
  return std::ranges::all_of(Greeter::range(kDays), [this](int day) {
    return (holdsCard(day) ? re_arr[day][1].text() : ".") == da.substr(day, 1);
  });
}

bool _113_September::ff_re() {
  return re == kClueSeen &&
         std::ranges::all_of(std::array{201, 202, 203}, [](int cell) { return Main::map().visited(cell); });
}

void _113_September::f_ok() {
  zt = Loosened;
  say("白板松动了……", "unlock");
}

}  // namespace merrowin

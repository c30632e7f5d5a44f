/*
 * Runs a picture book that opens, turns and shuts inside a close-up. solve() picks the move from
 * zt and the place of the click; opening and turning start an animation, during which holdUntil()
 * keeps Main::zt at Locked, and then returns it to CloseUp and redraws. page is the left-hand
 * side: 0 while shut and 2 once opened, so turning back from 2 shuts the book.
 */
#include "miti/scenery/books.h"

#include <array>

#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

constexpr std::array kArchives{62, 72, 82, 92};
/// The cover's two sides and one spread. What these books say is all in their pictures.
constexpr std::array<std::string_view, 4> kPageTexts{};
constexpr int kSpread = 2;

std::string_view textOf(int page) { return page < std::ssize(kPageTexts) ? kPageTexts[page] : ""; }

}  // namespace

_64_Book::_64_Book() : Miti(kIndex) {
  for (const int room : kArchives) re_arr.push({room, 0});
}

SavedShape _64_Book::savedShape() const {
  std::vector<Shape> books;
  books.reserve(kArchives.size());
  for (const int room : kArchives) books.push_back(Shape::tuple({Shape::exactly(room), Shape::integer(0, 1)}));
  return {.zt = Shape::integer(Closed, Opened), .re_arr = Shape::tuple(books)};
}

void _64_Book::showMiti() {
  const Clip book = area();
  if (!book.find("mc")) return;
  book["mc"].gotoAndStop(2);
  book.field("t1").setText(textOf(page));
  book.field("t2").setText(textOf(page + 1));
  // The corner that turns forward curls only where there is a further spread.
  book["down"].setVisible(page < std::ssize(kPageTexts) - kSpread);
  for (int volume = 0; volume < std::ssize(kArchives); ++volume) {
    if (kArchives[volume] != Room::room) continue;
    // Drawing the book in its room is what sets the volume's flag, and nothing here clears it. The
    // pair's first entry must stay the room number, as savedShape() demands.
    re_arr.at(volume).at(1) = 1;
    book["pic"].gotoAndStop(volume + 1);
  }
}

void _64_Book::solve(Point at) {
  const Click click = closeUp(at);
  // Also on opening, since a game may have been saved over an open book.
  if (click == Click::Opened || click == Click::Closed) shut();
  if (click != Click::Inside) return;
  if (zt == Closed) return open();
  if (!area().atLastFrame()) return;
  if (area()["down"].hit(at) && page < std::ssize(kPageTexts) - kSpread) return turnForward();
  if (area()["up"].hit(at)) turnBack();
}

void _64_Book::open() {
  zt = Opened;
  page = kSpread;
  area().play();
  area()["frontPage"].play();
  play("page");
  // The opening is over when the field t2 has appeared, which showMiti() then fills.
  holdUntil([this] { return static_cast<bool>(area().find("t2")); });
}

void _64_Book::shut() {
  zt = Closed;
  page = 0;
  area().gotoAndStop(1);
  area()["frontPage"].gotoAndStop(1);
  watching_.reset();
}

void _64_Book::turnForward() {
  page += kSpread;
  // Only the right-hand text changes at once; showMiti() sets the left one when the leaf has
  // finished turning.
  area().field("t2").setText(textOf(page + 1));
  play("page");
  flip(area()["page_down"]);
}

void _64_Book::turnBack() {
  page -= kSpread;
  play("page");
  if (page == 0) return shut();
  area().field("t1").setText(textOf(page));
  flip(area()["page_up"]);
}

void _64_Book::flip(const Clip& leaf) {
  leaf.play();
  holdUntil([leaf] {
    // A leaf that has left the stage counts as finished, or Main::zt would stay Locked.
    if (leaf.onStage() && !leaf.atLastFrame()) return false;
    leaf.gotoAndStop(1);
    return true;
  });
}

void _64_Book::holdUntil(std::function<bool()> over) {
  watching_ = area().onFrame([this, over = std::move(over)] {
    Main::zt = Main::Locked;
    if (!over()) return;
    Main::zt = Main::CloseUp;
    showMiti();
    // Comes last, since it lets go of the callback that is running.
    watching_.reset();
  });
}

}  // namespace merrowin

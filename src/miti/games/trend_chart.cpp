/*
 * A drag starts in `mouseDown` and ends in `solve`, or in `mouseMove` once the piece leaves the
 * canvas. `re_arr` holds the last valid places, and `endDrag` redraws from it, so a piece that
 * wasn't stored jumps back. When the pieces cover all targets, the painting loosens, and one more
 * click opens it.
 */
#include "miti/games/trend_chart.h"

#include "miti/greeter.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kPieces = 7;
constexpr Rect kCanvas{0, 0, 350, 300};
constexpr int kTicker = 7;

std::vector<int> pieces() { return Greeter::range(1, kPieces + 1); }

bool onCanvas(const Clip& piece) {
  // The whole piece must fit: one 20 wide may have an x of at most 330.
  return piece.x() >= 0 && piece.y() >= 0 && piece.x() <= kCanvas.width - piece.width() &&
         piece.y() <= kCanvas.height - piece.height();
}

}  // namespace

_29_ZST::_29_ZST() : Miti(29) {
  // Fills entry 0, so that piece k is at index k.
  re_arr.push("");
  // The pieces start in a row along the bottom, from x 20 for piece 1 to x 170 for piece 7.
  for (const int number : pieces()) re_arr.push({20 + 25 * (number - 1), 260});
}

SavedShape _29_ZST::savedShape() const {
  std::vector entries{Shape::exactly("")};
  entries.resize(kPieces + 1, Shape::tuple({Shape::number(0, kCanvas.width), Shape::number(0, kCanvas.height)}));
  return {.zt = Shape::integer(Unsolved, Open), .re_arr = Shape::tuple(entries)};
}

void _29_ZST::showMiti() {
  for (const Clip& painting : faces()) {
    painting.gotoAndStop(zt == Open ? 2 : 1);
    for (const int number : pieces()) {
      painting.find("mc.b", number).moveTo({re_arr[number][0].number(), re_arr[number][1].number()});
    }
  }
  if (zt == Open && area()) showItem();
}

void _29_ZST::mouseDown(Point at) {
  // A second press during a drag is ignored, so `dragged_` keeps naming the piece that follows the
  // mouse.
  if (Main::zt != Main::CloseUp || zt != Unsolved || !area().visible() || dragged_) return;
  for (const int number : pieces()) {
    if (!piece(number).hitBox(at)) continue;
    dragged_ = number;
    return piece(number).startDrag();
  }
}

void _29_ZST::mouseMove(Point /*at*/) {
  if (dragged_ && !onCanvas(piece(*dragged_))) endDrag();
}

void _29_ZST::solve(Point at) {
  const Click click = closeUp(at);
  // Closing the painting lets go of the piece, which returns to its stored place.
  if (click == Click::Closed) endDrag();
  if (click != Click::Inside) return;
  if (zt == Loosened) {
    zt = Open;
    showMiti();
    say("打开了暗格。", "on");
  } else if (dragged_) {
    drop();
  }
}

void _29_ZST::drop() {
  const Clip moved = piece(*dragged_);
  // The range starts at 0, unlike `pieces()`, so clip `b0` is an obstacle too although it can't be
  // dragged.
  const bool collides = std::ranges::any_of(Greeter::range(kPieces + 1), [&](int other) {
    return other != dragged_ && moved["mc"].boxOverlaps(piece(other)["mc"]);
  });
  // Must come before `endDrag`, whose redraw puts the piece where `re_arr` says.
  if (!collides && onCanvas(moved)) re_arr.at(*dragged_) = {moved.x(), moved.y()};
  endDrag();
  if (ff_re() && coversAllTargets()) f_ok();
}

void _29_ZST::endDrag() {
  if (dragged_) piece(*dragged_).stopDrag();
  dragged_.reset();
  showMiti();
}

bool _29_ZST::coversAllTargets() const {
  return std::ranges::all_of(pieces(), [this](int target) {
    const Clip mark = area().part("mc.f", target);
    // Any piece will do for any target, and touching boxes are enough.
    return std::ranges::any_of(pieces(), [&](int number) { return mark.boxOverlaps(piece(number)); });
  });
}

bool _29_ZST::ff_re() { return Main::miti(kTicker).zt != 0; }

void _29_ZST::f_ok() {
  zt = Loosened;
  say("挂画松动了……", "on");
}

}  // namespace merrowin

/*
 * Compares a grid of 36 cells, joined into one string, with the code sheet `da`. Clicks step the
 * first 30 cells, which are integers, while the last six are texts copied from the sheet. When the
 * two agree, `f_ok` opens the passage, and from then on the cells stay as they are.
 */
#include "miti/games/latin_grid.h"

#include <array>

#include "shell/main_screen.h"
#include "sl/settings.h"
#include "world/door.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kCells = 36;
constexpr int kOpenCells = 30;
constexpr int kDoor = 113;
constexpr std::array<std::string_view, 9> sign{"", "!", "@", "#", "$", "%", "^", "&", "*"};

}  // namespace

_76_ShuDu::_76_ShuDu() : Miti(76), da(Settings::password36()) {
  // A sheet of another length is cut, or filled up with 1s, since the code below indexes all 36
  // places.
  da.resize(kCells, '1');
  re_arr = Value::filled(kOpenCells, 0);
  for (int cell = kOpenCells; cell < kCells; ++cell) re_arr.push(da.substr(cell, 1));
}

SavedShape _76_ShuDu::savedShape() const {
  std::vector cells(kOpenCells, Shape::integer(0, sign.size() - 1));
  cells.resize(kCells, Shape::oneOf({"1", "2", "3", "4", "5", "6"}));
  return {.zt = Shape::integer(Locked, Open), .re_arr = Shape::tuple(cells)};
}

void _76_ShuDu::showMiti() {
  for (const Clip& face : faces()) {
    for (int number = 0; number < kCells; ++number) {
      const Clip cell = face.find("mc.b", number);
      cell.field("t").setText(sign.at(re_arr[number].integer()));
      // The cells in whose corner the art has a scratch give their sign away.
      cell.findField("scratch").setText(sign.at(da[number] - '0'));
    }
  }
  spot().setVisible(Main::world == worlds::kNormal);
}

void _76_ShuDu::solve(Point at) {
  if (closeUp(at, whileLocked()) != Click::Inside || zt != Locked) return;
  if (const auto cell = firstHit(area()["mc"], "b", kOpenCells, at)) {
    // There are nine signs, the blank included, so a cell goes from 8 back to 0.
    re_arr.at(*cell) = (re_arr[*cell].integer() + 1) % std::ssize(sign);
    showMiti();
    play("btn1");
  }
  if (re_arr.join() == da) f_ok();
}

void _76_ShuDu::f_ok() {
  zt = Open;
  Main::door().openPassage(kDoor);
  say(kUnlocked, "unlock");
  closeCloseUp();
}

}  // namespace merrowin

/*
 * Runs two panels whose right entry depends on the current route. The first takes five digits and,
 * once solved, turns into a display whose button brings up the codes of all routes, mixed with
 * decoys. The second puts the route's letter in by itself, takes three signs and then shows a
 * compartment with a card key. Each accepts the right entry only when its ff_re holds, which looks
 * at the state of another device, and each starts over when a full entry is wrong.
 */
#include "miti/locks/route_panels.h"

#include "item/item.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "miti/locks/keys.h"
#include "miti/scenery/documents.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kCodeLength = 5;
constexpr int kMostDecoysInARow = 5;
constexpr int kWallMarks = 72;

constexpr int kPortraits = 100;
constexpr int kEntryLength = 4;

enum KeyFrame { kFree = 1, kUsed };

bool onRoute() { return Line::index >= 1 && Line::index <= Line::kRouteCount; }

std::string_view routeLetter() { return onRoute() ? keys::kRouteLetters.substr(Line::index - 1, 1) : ""; }

const _100_Writer& portraits() { return Main::miti<_100_Writer>(kPortraits); }

Clip compartment() { return Main::view().find("mm75"); }

// The digits "13468" with the sign '+' become "1+3+4+6+8": nine characters, the length that
// savedShape gives the display text.
std::string withSignBetween(std::string_view digits, char sign) {
  std::string code;
  for (const char digit : digits) {
    if (!code.empty()) code += sign;
    code += digit;
  }
  return code;
}

/// Like a real code, except that its digits never ascend.
std::string decoy() {
  // The sign may be that of any route, so it does not give a decoy away. The order of the digits
  // does, since every code in ans ascends.
  const char sign = keys::kRouteSigns[Greeter::random(Line::kRouteCount)];
  const auto digits = Greeter::rndDiffOrder(Greeter::rndOrderRangeSort(Greeter::range(), kCodeLength));
  return withSignBetween(Value::listOf(digits).join(), sign);
}

}  // namespace

_74_Code::_74_Code() : Miti(74) {
  std::vector<std::string> wz;
  // wz.size() is still the position of the code being added, so each code gets the sign of its own
  // route.
  for (const std::string_view code : ans) wz.push_back(withSignBetween(code, keys::kRouteSigns[wz.size()]));
  re = wz.back();
  da = Greeter::rndOrder(wz);
}

SavedShape _74_Code::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved),
          .re = Shape::text(2 * kCodeLength - 1),
          .re_arr = Shape::list(0, kCodeLength, Shape::integer(0, 9))};
}

void _74_Code::showMiti() {
  const Clip panel = area();
  panel.gotoAndStop(zt + 1);
  if (zt == Solved) return panel.field("t").setText(re.text());
  // While the panel is locked, each redraw empties the entry and frees all the keys; press relies
  // on this after a wrong code.
  re_arr = Value::emptyList();
  for (int digit = 0; digit <= 9; ++digit) panel.part("b", digit).gotoAndStop(kFree);
}

void _74_Code::solve(Point at) {
  const Clip panel = area();
  if (!panel.visibleAndHit(at)) return;
  if (zt == Locked) {
    const auto digit = firstHit(panel, "b", 10, at);
    if (digit && !re_arr.contains(*digit)) press(*digit);
  } else if (panel.find("btn").hitBox(at)) {
    keys::dip(panel["btn"]);
    drawNextCode();
    play("btn1");
    showMiti();
  }
}

void _74_Code::press(int digit) {
  area().part("b", digit).gotoAndStop(kUsed);
  re_arr.push(digit);
  // onRoute comes before the lookup because it keeps Line::index - 1 inside ans. The order of the
  // digits counts: route 2 wants 0, 2, 5, 7, 9 pressed in that order.
  if (ff_re() && onRoute() && re_arr.join() == ans[Line::index - 1]) return f_ok();
  if (re_arr.size() < kCodeLength) return play("select");
  showMiti();
  say(kWrongCode, "lock");
}

void _74_Code::drawNextCode() {
  // About four presses in five bring a decoy, but after five in a row num reaches 6 and a real
  // code must follow. The real ones go round da in turn, so all six come up before one repeats.
  if (Greeter::random(5) != 0 && ++num <= kMostDecoysInARow) {
    re = decoy();
    return;
  }
  ma = (ma + 1) % da.size();
  num = 0;
  re = da[ma];
}

bool _74_Code::ff_re() { return Main::miti(kWallMarks).re == Value{4, 1}; }

void _74_Code::f_ok() {
  zt = Solved;
  play("select");
  Change::start(index);
}

SavedShape _75_ABC::savedShape() const {
  return {.zt = Shape::integer(Locked, Emptied), .re_arr = Shape::list(0, kEntryLength, Shape::text(1))};
}

void _75_ABC::showMiti() {
  // Until a route is chosen there is no letter to begin with.
  if (re_arr.size() == 0 && onRoute()) re_arr.push(routeLetter());
  area().field("t").setText(re_arr.join());
  compartment().setVisible(zt != Locked);
  // The state doubles as the frame: 1 for the compartment with its card, 2 for the emptied one.
  // State 0 is hidden by the line above.
  compartment().gotoAndStop(zt);
}

void _75_ABC::solve(Point at) {
  if (zt == Locked && area().visibleAndHit(at)) {
    if (const auto key = firstHit(area(), "b", Line::kRouteCount, at, 1)) press(*key);
  }
  if (zt == CompartmentShown && compartment().visibleAndHit(at) &&
      Main::item(Line::index == 6 ? items::kCardKeyS : items::kCardKeyE).gt()) {
    zt = Emptied;
    showMiti();
  }
}

void _75_ABC::press(int key) {
  keys::dip(area().part("b", key));
  re_arr.push(keys::kRouteSigns.substr(key - 1, 1));
  play("select");
  if (re_arr.size() >= kEntryLength) {
    if (ff_re() && re_arr.join() == std::string(routeLetter()) + portraits().code()) return f_ok();
    // The letter goes too; the showMiti below puts it back, so the next entry again needs just
    // three signs.
    re_arr = Value::emptyList();
    say(kWrongCode, "lock");
  }
  showMiti();
}

bool _75_ABC::ff_re() { return portraits().revealed(); }

void _75_ABC::f_ok() {
  zt = CompartmentShown;
  showMiti();
  say(keys::kAccepted, "on");
  Change::start(index);
}

}  // namespace merrowin

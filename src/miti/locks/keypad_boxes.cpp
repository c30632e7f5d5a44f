/*
 * Runs boxes whose keys build up an entry in `da`, which is judged as soon as it has the length of
 * the code. A solved box needs one more click to lift its lid, and the lid's position lives in the
 * clip's frame, not in saved state. Derived boxes supply the code and the contents. The box tied
 * to the hexagram disc keeps a solved flag for each hexagram and copies the current one into `zt`
 * on every redraw.
 */
#include "miti/locks/keypad_boxes.h"

#include <algorithm>

#include "item/item.h"
#include "juqing/line.h"
#include "miti/locks/keys.h"
#include "miti/scenery/documents.h"
#include "shell/main_screen.h"

namespace merrowin {
namespace {

constexpr int kKeys = 9;

constexpr int kHexagramDisc = 94;
constexpr int kHexagrams = 64;
constexpr int kLampPanel = 95;
/// The hexagram that the chain starts with, whose code the lamp panel gives.
constexpr int kPeace = 11;

// `code` works under `hexagram` once the box has been opened under `after`, which makes the chain
// run 11, 12, 42, 41.
struct ChainLink {
  int hexagram;
  int after;
  std::string_view code;
};
constexpr ChainLink kChain[] = {{12, kPeace, "729"}, {42, 12, "468"}, {41, 42, "315"}};

int currentHexagram() { return Main::miti<_94_64Gua>(kHexagramDisc).current(); }

}  // namespace

void KeypadBox::showMiti() {
  da.clear();
  const Clip box = area();
  if (!box) return;
  if (box.frame() == Lifted) return showContents();
  for (int key = 1; key <= kKeys; ++key) box.part("b", key).field("t").setText(b_arr.substr(key - 1, 1));
  box.field("t").setText(std::string(zt == Solved ? length_ : 0, '*'));
}

void KeypadBox::solve(Point at) {
  const Click click = closeUp(at);
  if (click == Click::Closed) {
    // Leaving shuts the lid, so a solved box has to be lifted again on the next visit.
    area().gotoAndStop(Shut);
    showMiti();
  }
  if (click != Click::Inside) return;
  say("");
  if (zt == Locked) {
    if (const auto key = firstHit(area(), "b", kKeys, at, 1)) press(*key);
  } else if (area().frame() == Shut) {
    area().gotoAndStop(Lifted);
    play("on");
    showMiti();
  }
}

void KeypadBox::press(int key) {
  keys::dip(area().part("b", key));
  // Keys count from 1 and captions from 0: with the captions LMNOPQRST, keys 9, 7 and 2 type TRM.
  da += b_arr[key - 1];
  area().field("t").setText(std::string(da.size(), '*'));
  if (da.size() < length_) return play("select");
  if (ff_re() && da == code()) return f_ok();
  // Empties `da`, so the next key begins a new attempt.
  showMiti();
  say(kWrongCode, "lock");
}

void KeypadBox::f_ok() {
  zt = Solved;
  showMiti();
  say(keys::kAccepted, "on");
}

// The base class is initialised before `code_`, so the length is read before the code is moved
// away.
FixedCodeBox::FixedCodeBox(int index, Value code, std::string_view captions)
    : KeypadBox(index, code.text().size(), captions), code_(std::move(code)) {
  re = code_;
}

bool _43_PasswordBox::ff_re() { return Main::item(items::kPistol).taken(); }

// The extra entry lets a hexagram's number serve directly as its index.
_101_PasswordBox::_101_PasswordBox() : KeypadBox(101, 3) { re_arr = Value::filled(kHexagrams + 1, 0); }

SavedShape _101_PasswordBox::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved), .re_arr = Shape::list(kHexagrams + 1, Shape::integer(Locked, Solved))};
}

void _101_PasswordBox::showMiti() {
  zt = re_arr[currentHexagram()].integer();
  KeypadBox::showMiti();
}

void _101_PasswordBox::solve(Point at) {
  const bool wasOpen = area().visible();
  KeypadBox::solve(at);
  // The disc may have turned since the last redraw, so `zt` is brought up to date before a key is
  // judged.
  if (!wasOpen && area().visible()) showMiti();
}

void _101_PasswordBox::f_ok() {
  // The flag must be set first: the base method redraws, and that copies the flag into `zt`. In
  // the other order the box would lock again.
  re_arr.at(currentHexagram()) = Solved;
  KeypadBox::f_ok();
}

std::string _101_PasswordBox::code() const {
  const int hexagram = currentHexagram();
  if (const Miti& lamps = Main::miti(kLampPanel); hexagram == kPeace && lamps.zt == 1) return lamps.re.join();
  for (const ChainLink& link : kChain) {
    if (link.hexagram == hexagram && re_arr[link.after] == Solved) return std::string(link.code);
  }
  return "";
}

void _101_PasswordBox::showContents() const {
  const int hexagram = currentHexagram();
  const Clip slip = area()["tips"];
  slip.gotoAndStop(hexagram);
  slip["sign"].gotoAndStop(hexagram);
  // The slip left under a hexagram tells the code of the next one in the chain.
  const auto next = std::ranges::find(kChain, hexagram, &ChainLink::after);
  // Under 42 the slip names 41 and its code; 41 ends the chain, so its slip stays blank.
  const bool leadsOn = next != std::end(kChain);
  slip.field("next").setText(leadsOn ? "卦转为「" + _94_64Gua::gua(next->hexagram) + "」时" : "");
  slip.field("code").setText(leadsOn ? keys::capitalDigits(next->code) : "");
  showItem();
}

// Fewer than six throws are allowed, and their joined code is then too short to match a six-key
// entry.
SavedShape _105_PasswordBoxForBu::savedShape() const {
  return {.zt = Shape::integer(Locked, Solved), .re_arr = Shape::list(0, kThrows, Shape::integer(6, 9))};
}

// Exactly one of the two items is uncovered, depending on the current line.
void _105_PasswordBoxForBu::f_ok() {
  const bool holdsKey = Line::index == 3 || Line::index == 6;
  Main::item(items::kKeyOfAnger).hide = !holdsKey;
  Main::item(items::kLooseTile).hide = holdsKey;
  KeypadBox::f_ok();
}

}  // namespace merrowin

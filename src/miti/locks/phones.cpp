/*
 * Runs two telephones whose twelve keys are found, lit and sounded by the same helpers. Pressing
 * the mouse lights a key and plays its tone; the click that follows goes to solve, which adds the
 * key to the number and puts the light out. The desk phone answers every full number with the same
 * message. The coin phone compares the number with one worked out from the number it displays, and
 * a match uses up the coin and starts a scene.
 */
#include "miti/locks/phones.h"

#include <algorithm>
#include <limits>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kKeys = 12;
constexpr std::string_view kDeskKeys = "0123456789*#";
constexpr std::string_view kCoinKeys = "0123456789+-";
constexpr std::string_view kNoSuchNumber = "【空号】";
constexpr std::string_view kHangUp = "电话挂断";

constexpr int kDeskNumberLength = 10;
// One below the largest int, because showMiti adds 1 before it takes the minimum: the sum can
// reach the largest int but not overflow.
constexpr int kMostChanges = std::numeric_limits<int>::max() - 1;

constexpr std::size_t kCoinNumberLength = 5;
/// The days of a year, the minutes of a day and the seconds of a quarter of an hour, as the tariff card has them.
constexpr int sub[_87_CoinPhone::kCalls] = {365, 1440, 900};

void releaseKeys(const Clip& phone) {
  for (int key = 0; key < kKeys; ++key) phone.field("b", key).setBackground(std::nullopt);
}

void holdKey(const Clip& phone, Point at, Color color) {
  const auto key = firstHit(phone, "b", kKeys, at);
  if (!key || !phone.visible()) return;
  phone.field("b", *key).setBackground(color);
  Sounds::f_sound(Sounds::kClear);
  // Each key has the tone of its place on the pad, so the coin phone's "+" and "-" sound as "*" and "#".
  Sounds::f_sound("电话拨号" + std::string(1, kDeskKeys[*key]));
}

}  // namespace

_81_Phone::_81_Phone() : Miti(81) { re = {0, 0}; }

SavedShape _81_Phone::savedShape() const {
  return {.re = Shape::tuple({Shape::integer(0, Room::total), Shape::integer(0, kMostChanges)}),
          .re_arr = Shape::list(0, kDeskNumberLength - 1, Shape::text(1))};
}

void _81_Phone::showMiti() {
  // Only a redraw in a different room counts; further redraws in the same room leave the pair as
  // it is.
  if (re[0] != Room::room) re = {Room::room, std::min(re[1].integer() + 1, kMostChanges)};
  releaseKeys(area());
  if (!area()) re_arr = Value::emptyList();
}

void _81_Phone::solve(Point at) {
  releaseKeys(area());
  const auto key = firstHit(area(), "b", kKeys, at);
  if (!key || !area().visible()) return;
  re_arr.push(kDeskKeys.substr(*key, 1));
  if (re_arr.size() < kDeskNumberLength) return;
  // The tenth key empties the list at once, so a saved list never exceeds the nine keys that
  // savedShape allows.
  re_arr = Value::emptyList();
  say(kNoSuchNumber, kHangUp);
}

void _81_Phone::mouseDown(Point at) {
  if (Main::zt == Main::Exploring) holdKey(area(), at, 0xFFFFFF);
}

_87_CoinPhone::_87_CoinPhone() : Miti(87) {
  re = NoCoin;
  for (int call = 0; call < kCalls; ++call) re_arr.push(Greeter::randomRange(3000, 10'000));
}

SavedShape _87_CoinPhone::savedShape() const {
  return {.zt = Shape::integer(0, kCalls),
          .re = Shape::integer(NoCoin, CoinIn),
          .re_arr = Shape::list(kCalls, Shape::integer(3000, 9999))};
}

void _87_CoinPhone::showMiti() {
  releaseKeys(area());
  // After the last call a coin shows nothing more to dial.
  const bool callsLeft = zt < kCalls;
  // The number to work from shows only until the first key is dialled. callsLeft also keeps zt
  // from indexing past the last number.
  area().field("t").setText(da.empty() && re == CoinIn && callsLeft ? re_arr[zt].text() : da);
  spot().setVisible(Main::world != worlds::kNormal);
}

void _87_CoinPhone::solve(Point at) {
  if (exploring() && spot().visibleAndHit(at) && !spot()["mc"].hit(at)) return say("一台老式电话。");
  const Click click = closeUp(at);
  // Closing drops the keys dialled but leaves re alone, so a coin already paid stays in.
  if (click == Click::Closed) da.clear();
  if (click == Click::Inside) re == CoinIn ? dial(at) : takeCoin(at);
  if (click != Click::Elsewhere) showMiti();
}

void _87_CoinPhone::takeCoin(Point at) {
  if (!holding(items::kGlowingCoin) || !area()["mc"].hitBox(at)) return say("需要投币。");
  Wpl::subItem(items::kGlowingCoin);
  re = CoinIn;
  say("投入了硬币。", "unlock");
}

void _87_CoinPhone::dial(Point at) {
  say("");
  if (const auto key = firstHit(area(), "b", kKeys, at)) da += kCoinKeys[*key];
  if (da.size() < kCoinNumberLength) return;
  // The caller dials "-" and then the displayed number less this call's entry in sub. If 5000 is
  // displayed, the first call wants -4635, the second -3560 and the third -4100. Numbers from 3000
  // to 9999 leave four digits after each subtraction, so with the sign they fill exactly the five
  // places.
  if (zt < kCalls && da == "-" + std::to_string(re_arr[zt].integer() - sub[zt])) return connect();
  // A wrong number costs no coin: with da empty, the redraw in solve displays the number again.
  da.clear();
  say(kNoSuchNumber, kHangUp);
}

void _87_CoinPhone::connect() {
  re = NoCoin;
  ++zt;
  ++Main::item(items::kGlowingCoin).zt;
  say("传输中……", "电话");
  Change::start(index);
}

void _87_CoinPhone::mouseDown(Point at) {
  if (Main::zt == Main::CloseUp && re == CoinIn) holdKey(area(), at, 0x444444);
}

}  // namespace merrowin

#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/room.h"

namespace merrowin {

/// The real game in a room where nothing happens by itself, with some things in the bag.
class Carrying : public testing::Test {
 protected:
  static constexpr int kQuietRoom = 2;
  static constexpr Point kBesideThePicture{40, 150};

  void carry(std::vector<int> things, int route = cast::SuYu) {
    player.explore({.route = route, .room = kQuietRoom, .items = std::move(things)});
  }

  static Item& item(int number) { return Main::item(number); }

  /// What the shown bag holds, without its empty cells.
  static std::vector<int> bag() {
    std::vector<int> held;
    std::ranges::copy_if(Wpl::get(), std::back_inserter(held), [](int cell) { return cell != items::kNone; });
    return held;
  }

  static void fillBag() { std::ranges::replace(Wpl::get(), items::kNone, items::kDuck); }

  static Clip picture() { return Main::MC["ck.mc.mc"]; }
  void clickPicture() { player.click(picture()); }

  void combine(int inspected, int selected) {
    if (Wpl::ck_item != inspected) player.inspect(inspected);
    player.select(selected);
    player.click("ck.mc");
  }

  Player player;
};

}  // namespace merrowin

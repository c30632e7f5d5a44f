#pragma once

#include <gtest/gtest.h>

#include <string>

#include "shell/main_screen.h"
#include "support/player.h"
#include "world/map.h"

namespace merrowin {

/// A player with the maps at hand.
class MapReader : public testing::Test {
 protected:
  static void visit(std::initializer_list<int> rooms) {
    for (const int room : rooms) Main::map().room.at(room) = 1;
    Main::map().mapShow();
  }

  void openMap() {
    player.wait(400);  // Long enough after any earlier click to begin a double one.
    player.doubleClick("s_map");
    ASSERT_EQ(Main::zt, Main::BigMap);
  }

  Point middleOf(const std::string& path) const { return player.find(path).stageBounds().centre(); }
  Point room(int number) const { return middleOf("map.mc.m" + std::to_string(number) + ".r"); }

  Player player;
};

}  // namespace merrowin

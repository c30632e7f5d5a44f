#pragma once

#include <gtest/gtest.h>

#include <string>

#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "world/door.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {

/// In place of a story that this chapter leaves out: one played as far as that scene, which it has seen that often.
class PlayedStory final : public Plot {
 public:
  PlayedStory(int slot, int scene, int times = 1) : Plot(slot, scene) { done.at(scene) = times; }

 private:
  void trigger(Point /*at*/) override {}
  void build(int /*scene*/) override {}
};

/// Stands before one puzzle in the present, with no story about, and works it by real clicks.
class PuzzleTest : public testing::Test {
 protected:
  void standBefore(int index, int room, int cam, std::vector<int> items = {},
                   std::string_view world = worlds::kNormal) {
    index_ = index;
    player.explore({.room = room, .cam = cam, .items = std::move(items), .world = world});
  }

  Miti& puzzle() const { return Main::miti(index_); }
  std::string path(std::string_view part) const { return "mc.r.m" + std::to_string(index_) + "." + std::string(part); }
  std::string path(std::string_view prefix, int number) const { return path(prefix) + std::to_string(number); }

  void open() { player.click("mc.r.s_m" + std::to_string(index_)); }
  void close() { player.clickAt({12, 440}); }
  void click(std::string_view part) { player.click(path(part)); }
  void click(std::string_view prefix, int number, int times = 1) {
    for (int i = 0; i < times; ++i) player.click(path(prefix, number));
  }
  /// For a place that shows nothing until it is filled.
  void clickPlace(std::string_view prefix, int number) {
    player.clickAt(player.find(path(prefix, number)).stageBounds().centre());
  }
  /// Clicks part k as often as digit k says.
  void clickEach(std::string_view prefix, std::string_view counts) {
    for (int number = 0; number < std::ssize(counts); ++number) click(prefix, number, counts[number] - '0');
  }
  /// Waits for a cut-away or an animation to end.
  void settle() {
    player.waitUntil([] { return Main::inRoom(); });
  }
  void snapshot() { player.snapshot("m" + std::to_string(index_)); }

  /// Solved as far as that state, with that door open if it has one, and still so after a save, a restart and a load.
  void expectSolved(int state, int door = 0) {
    settle();
    if (Main::zt == Main::CloseUp) close();
    const Value before{puzzle().re, puzzle().re_arr};
    EXPECT_EQ(puzzle().zt, state);
    if (door != 0) {
      EXPECT_TRUE(Main::door().isOpen(door) && Main::door().isOpen(door + 1));
    }
    player.saveRestartAndLoad();
    EXPECT_EQ(puzzle().zt, state);
    if (keepsItsValues) {
      EXPECT_EQ(Value({puzzle().re, puzzle().re_arr}), before);
    }
  }

  static void visit(std::initializer_list<int> rooms) {
    for (const int room : rooms) Main::map().room.at(room) = 1;
  }

  Player player;
  /// False for a puzzle whose redraw starts its counts afresh.
  bool keepsItsValues = true;

 private:
  int index_ = -1;
};

}  // namespace merrowin

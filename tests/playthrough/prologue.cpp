/*
 * Clicks through the tutorial as a new player would, then picks a route at the photo wall. The
 * helpers hand over to settle() after clicking, so the next step starts with no scene running.
 * Tips are matched by exact text and in a fixed order, so a changed or missing tip fails the
 * playthrough.
 */
#include "playthrough/prologue.h"

#include <gtest/gtest.h>

#include "item/ids.h"
#include "item/shuang_ji.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The days under the calendar's stickers, in the order of the box's dials.
constexpr int kBoxCode[] = {8, 3, 6, 1};
constexpr Point kMessageBar{300, 490};

// Inspecting counts as settled too, because several steps go on inside an opened item.
void settle(Player& player) {
  player.playScene();
  player.waitUntil([] { return Main::zt == Main::Exploring || Main::zt == Main::Inspecting; });
  player.waitFrames(1);
}

/// Clicks the middle of the ring of the tip box that is up, which must say this.
void followTip(Player& player, std::string_view text, int clicks = 1) {
  player.waitUntil([] { return ShuangJi::zt == ShuangJi::Closed; });
  player.waitFrames(1);
  EXPECT_EQ(player.read("tipsBox.t"), text);
  player.snapshot("tip-" + std::to_string(player.find("tipsBox").frame()));
  // The point is taken once, before the clicks, so both halves of a double click land on the same
  // spot even if the first changes the box.
  const Point at = player.find("tipsBox.ring").toStage({0, 0});
  for (int i = 0; i < clicks; ++i) player.clickAt(at);
  settle(player);
}

void act(Player& player, std::string_view part) {
  player.click(part);
  settle(player);
}

void nudge(Player& player) {
  player.clickAt(kMessageBar);
  settle(player);
}

void openCodeBox(Player& player) {
  player.inspect(items::kCodeBox);
  for (int dial = 0; dial < std::ssize(kBoxCode); ++dial) {
    // One click turns a dial by one, so the digit is also the number of clicks: 8, 3, 6 and 1,
    // counted from dials that stand at zero.
    for (int turn = 0; turn < kBoxCode[dial]; ++turn) player.click("ck.mc.mc.t" + std::to_string(dial));
  }
  if (player.find("ck.mc").frame() == items::kCodeBox + 2) player.click("ck.mc");
  act(player, "ck.back");
}

}  // namespace

void playTutorial(Player& player) {
  player.startGame();
  settle(player);
  nudge(player);
  followTip(player, "点击此处，拾取物品");

  act(player, "mc.r.h1");
  nudge(player);
  followTip(player, "使用相机功能拍下谜题线索");
  player.wait(2000);
  followTip(player, "进入相册可查看拍下的照片");
  act(player, "album.back");

  openCodeBox(player);
  nudge(player);
  act(player, "fx.f1");
  followTip(player, "物品组合方法：1.双击一个物品", 2);
  followTip(player, "2.单击或拖动另一个物品");
  followTip(player, "3.单击或拖动到此处，完成组合");
  act(player, "ck.back");

  act(player, "mc.r.d211");
  followTip(player, "物品使用方法：1.点击或拖动物品");
  followTip(player, "2.点击或拖动到此处，解开门锁");
  EXPECT_FALSE(player.find("tipsBox"));
  // Unlocking may leave the player in room 1, and then the door takes one more click to go
  // through.
  if (Room::room == 1) act(player, "mc.r.d211");
  act(player, "mc.r.h1");
  nudge(player);
}

void chooseRoute(Player& player, int route) { act(player, "mc.r.pic.p" + std::to_string(route)); }

}  // namespace merrowin

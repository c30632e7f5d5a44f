// Every text that the game writes, laid out by the real text layout in the field that shows it.

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "core/markup.h"
#include "item/item.h"
#include "juqing/common/ren_wu_jian_jie.h"
#include "juqing/common/tips_box.h"
#include "juqing/plot.h"
#include "juqing/screenplay.h"
#include "miti/miti.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "support/base/folders.h"
#include "world/aim.h"
#include "world/door.h"
#include "world/door_signs.h"
#include "world/room.h"
#include "writing/fit.h"
#include "writing/texts.h"

namespace merrowin {
namespace {

using writing::Fit;
using writing::overflow;

// Tests the measure itself, for the others would pass without a word if overflow() found nothing.
// Two lines fit the dialogue box, three do not, and neither do 200 wide letters in the room's
// title.
TEST_F(Fit, ATextTooLongForItsFieldIsFound) {
  player.explore({.route = 3, .room = 201, .cam = 1});
  EXPECT_EQ(overflow(Main::dialogueLine(), "殷颉：两行之内。\n第二行。", fonts_), std::nullopt);
  EXPECT_NE(overflow(Main::dialogueLine(), ".\n.\n.", fonts_), std::nullopt);
  EXPECT_NE(overflow(Main::scene().field("t_room"), std::string(200, 'W'), fonts_), std::nullopt);
}

TEST_F(Fit, EverySceneLineStaysInItsBox) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const writing::Shown& shown : writing::sceneTexts(player)) {
    // A text is laid out once for each field that shows it; the same words in another field are
    // checked again, since the boxes may differ.
    if (!seen.insert({shown.field, shown.html}).second) continue;
    check(Main::MC.field(shown.field), shown.html, shown.field + " in " + shown.scene);
  }
  // Guards against a collection that comes back nearly empty, which would leave nothing to fail.
  EXPECT_GT(seen.size(), 700U);
}

TEST_F(Fit, EveryItemTextStaysInTheMessageLine) {
  player.explore({.route = 3, .room = 201, .cam = 1});
  for (const auto& item : Main::_item) {
    if (!item) continue;
    // States count from 1, so entry 0 of the descriptions and names is not looked at.
    for (int state = 1; state <= writing::kMostItemStates; ++state) {
      const std::string where = "item " + std::to_string(item->index) + " state " + std::to_string(state);
      if (!item->info[state].empty()) check(Main::messageLine(), item->info[state], where + "'s description");
      if (item->name[state].empty()) continue;
      // As a pick-up announces it, for the longest name of those who carry things.
      check(Main::messageLine(), "索菲亚得到" + markup::colored("【" + item->name[state] + "】", 0x00FF00) + "x99。",
            where + "'s name");
    }
  }
}

TEST_F(Fit, EveryMessageOfTheCodeStaysInTheMessageLine) {
  player.explore({.route = 3, .room = 201, .cam = 1});
  // The messages are gathered from the sources when the test runs, so a new one is covered without
  // a change here, as long as codeMessages() picks it up.
  const auto messages = writing::codeMessages(sourceFolder() + "/src");
  for (const auto& [text, where] : messages) check(Main::messageLine(), text, where);
  EXPECT_GT(messages.size(), 100U);
}

TEST_F(Fit, EveryCharacterCardStaysOnTheCard) {
  player.explore({.route = 3, .room = 201, .cam = 1});
  for (const int character : writing::charactersWithCards()) {
    for (const int outfit : {1, 2}) {
      // Set before the card is spawned, so that the card is built for this outfit.
      Plot::now_dress.at(character) = outfit;
      auto& card = Main::cast().spawn<RenWuJianJie>(character);
      const Clip shown = Game::MC["card"];
      const std::string where = "card of " + std::to_string(character) + " in outfit " + std::to_string(outfit);
      check(shown.field("t_name"), shown.field("t_name").html(), where);
      check(shown.field("t_info"), shown.field("t_info").html(), where);
      card.dismiss();
      // Gives the dismissed card a frame to go before the next one is looked up under the same
      // name.
      player.waitFrames(1);
    }
  }
}

TEST_F(Fit, EveryRoomTitleDoorSignAndObjectiveStaysInItsField) {
  player.explore({.route = 3, .room = 201, .cam = 1});
  const Clip map = Main::MC["map"];
  // Has to come before the map's fields are fetched below, which are wanted as they stand on frame
  // 2.
  map.gotoAndStop(2);
  const std::string viewpoint = markup::colored("【恩玲珑视角】", 0xFFFFFF);
  for (std::size_t room = 0; room < Room::tt.size(); ++room) {
    if (Room::tt[room].empty()) continue;
    const std::string title(Room::tt[room]);
    checkPlain(map.field("t_room"), title, "room " + std::to_string(room) + " on the map");
    // The title is escaped by itself because the viewpoint carries colour markup; checkPlain()
    // would escape that too and measure the tags as text.
    check(Main::scene().field("t_room"), markup::escape(title) + viewpoint, "room " + std::to_string(room));
  }
  constexpr std::array kStates{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 23};
  const Door& doors = Main::door();
  // Doors are taken in pairs, 1 with 2, 3 with 4, and n + 1 must still be a valid index. With six
  // records the loop stops after 3, since 5 would need a sixth.
  for (std::size_t n = 1; n + 1 < doors.d.size(); n += 2) {
    if (!doors.d[n].exists()) continue;
    for (const int state : kStates) {
      // A copy, so that trying out the states does not touch the game's own door.
      DoorRecord first = doors.d[n];
      first.state = static_cast<DoorState>(state);
      const std::string where = "door " + std::to_string(n) + " in state " + std::to_string(state);
      // Some states may have no line for the lock, and then there is only the message to check.
      if (const auto line = door_signs::lockLine(first, doors.d[n + 1]))
        checkPlain(map.field("t_lock"), line->text, where);
      check(Main::messageLine(), std::string(Door::info(first.state)), where);
    }
  }
  for (const Objective& objective : Aim::tt) {
    checkPlain(map.field("t_aim"), "当前任务：" + std::string(objective.description), "objective on the map");
    // Only the title goes into the message line; the description is measured in the map's field.
    check(Main::messageLine(), markup::colored("新任务：" + std::string(objective.title), 0x00FF00), "new objective");
  }
}

TEST_F(Fit, EveryBeginnersTipStaysInItsLabel) {
  player.explore({.route = 0, .room = 1, .cam = 1});
  for (const bool phone : {false, true}) {
    // Set before the tip is spawned, so that its label is written for this kind of device.
    Game::AND = phone;
    for (int tip = TipsBox::kOpenObjective; tip <= TipsBox::kAskForHelp; ++tip) {
      auto& box = Main::cast().spawn<TipsBox>(tip);
      const TextField label = Main::MC["tipsBox"].field("t");
      check(label, label.html(), "tip " + std::to_string(tip) + (phone ? " on a phone" : ""));
      box.dismiss();
      player.waitFrames(1);
    }
  }
  // The flag is shared by the whole program, so it is put back for the tests that run after this
  // one.
  Game::AND = false;
}

}  // namespace
}  // namespace merrowin

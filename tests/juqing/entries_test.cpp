/*
 * Runs the kinds of entry that a scene can be written with and checks what they leave behind:
 * text, pictures, portraits, rooms, doors, bags, music and records. Most tests open a short scene,
 * step through it and look at the state between the steps. Tables of cases run one after another
 * in the same game, so an earlier row can prepare a later one. timeStep measures how long an entry
 * takes, while a bare click leaves a fade in progress.
 */
#include <gmock/gmock.h>

#include <set>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/line.h"
#include "juqing/rehearsal.h"
#include "shell/game.h"
#include "shell/sounds.h"
#include "sl/settings.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {
namespace {

using namespace screenplay;
using testing::ElementsAre;
using SceneEntries = Rehearsal;

constexpr double kFrame = 34;

TEST_F(SceneEntries, DialogueIsLabelledAndColouredBySpeaker) {
  const std::tuple<Entry, std::string, Color> cases[] = {
      {say(Lead, "好"), "殷颉：好", 0xFFFFFF},     {say(Daming, "好"), "大明：好", 0x00FFFF},
      {say(Weichen, "好"), "???：好", 0x00FFFF},   {say(Voice, "好", "众人"), "众人：好", 0x00FFFF},
      {say(Narrator, "<b>好"), "<b>好", 0x00FF00},
  };
  for (const auto& [entry, shown, color] : cases) {
    open({entry});
    step();
    EXPECT_EQ(line(), shown);
    EXPECT_EQ(Main::dialogueLine().color(), color);
    step();
  }
}

TEST_F(SceneEntries, SayWhatTheyDid) {
  // State passes from row to row: an item is obtained before it is handed over, and Daming leaves
  // before he joins again. Weichen is not in the party when he is told to leave, so he is not
  // named, and alone he gives an empty message.
  const std::pair<Entry, std::string> cases[] = {
      {gain(157), "得到【胶布】。"},
      {give(Daming, 160), "大明得到【筹码币】。"},
      {subItem(160, "交出", Daming, Lead), "大明将【筹码币】交给殷颉。"},
      {subItem(157, "交出"), "交出【胶布】。"},
      {changeWpl(Lead, "换包"), "换包"},
      {subItem(157, "使用"), "使用【胶布】。"},
      {move(1, "起身"), "【起身】"},
      {subMan({Daming, Weichen}), "大明离开了队伍。"},
      {subMan({Weichen}), ""},
      {addMan({SuYu, Daming, Weichen}), "苏钰、大明和玮辰加入了队伍。"},
      {changeCam(Daming), "【切换到莫大明视角】"},
      {jolt("晃"), "晃"},
      {entry::Picture{"黑幕", Strike}, "【啪！】"},
  };
  for (const auto& [entry, message] : cases) {
    open({entry});
    step();
    EXPECT_EQ(player.message(), message);
    step();
  }
}

TEST_F(SceneEntries, PrefixesShareAStepOnlyInTheirOrder) {
  open({hook(7), learnNames({Annie, Weichen}), music("m_心跳声"), sound("lock"), aside("旁白"), hold(), sound("on"),
        music("m_高兴1"), hook(8)});
  // One step runs the first hook, the names, the music, the sound and the aside together.
  // Everything from hold onwards must wait.
  step();
  EXPECT_THAT(script->hooks, ElementsAre(7));
  EXPECT_EQ(Sounds::musicKey(), "m_心跳声");
  EXPECT_EQ(player.message(), "旁白");
  EXPECT_TRUE(Plot::knows(Weichen) && Settings::knowName(Weichen));
  EXPECT_EQ(Settings::now_dress(Annie), 2);

  step();
  EXPECT_EQ(Sounds::musicKey(), "m_心跳声");
  step();
  EXPECT_THAT(script->hooks, ElementsAre(7, 8));
  EXPECT_EQ(Plot::now_plot, -1);
}

TEST_F(SceneEntries, MusicRestartsThePieceThatIsPlaying) {
  open({music("m_心跳声"), hold(), music("m_心跳声"), hold()});
  step();
  const auto before = player.platform.audio.started.size();
  step();
  // The key is unchanged, so only the count of started sounds can show that the piece began anew.
  EXPECT_EQ(player.platform.audio.started.size(), before + 1);
}

TEST_F(SceneEntries, FadesTakeTheirTime) {
  open({pic("黑屏"), clear(), pic("深色背景"), clear(), pic("白幕", AtOnce), pic("白屏", AtOnce), pic("clear")});
  // The allowed span runs from one frame below the expected time to two above it: 1500 accepts
  // 1466 to 1568. The six times belong to the first six entries, and the seventh is run by the
  // step further down.
  for (const double expected : {1500, 1000, 1000, 1500, 50, 0})
    EXPECT_NEAR(timeStep(), expected + kFrame / 2, kFrame * 1.5);
  // The white screen uses the same clip as the black one, tinted.
  EXPECT_EQ(player.find("jq.black").flatTint(), 0xFFFFFF);
  step();
  EXPECT_FALSE(player.sees("jq.black"));
  EXPECT_EQ(player.find("jq.pic").frame(), 1);
}

TEST_F(SceneEntries, APictureIsWaitedForUntilItsAnimationEnds) {
  open({pic("红色隧道", AtOnce)});
  // AtOnce removes the fade but not the wait for the picture's own animation.
  EXPECT_GT(timeStep(), 5400);
  EXPECT_EQ(player.find("jq.black").alpha(), 1);
}

TEST_F(SceneEntries, PortraitsComeSpeakAndGo) {
  open({portraits({{Daming}, {Weichen}}), say(Weichen, "好"), clear(), portraits({{}, {Weichen}}), tell("一人"),
        clear(), portrait(Lead), clear()});
  step(2);
  EXPECT_EQ(player.find("jq.rw.rw2").frame(), Daming + 1);
  EXPECT_FALSE(player.sees("jq.rw.rw2.jt"));
  // The jt part marks who is speaking, so it shows on Weichen's portrait and not on Daming's.
  EXPECT_TRUE(player.sees("jq.rw.rw4.jt"));

  step(2);
  EXPECT_EQ(player.message(), "一人");
  // An empty place is kept as 0, which holds Weichen in the second position.
  EXPECT_THAT(Plot::arr_man, ElementsAre(0, Weichen));
  EXPECT_EQ(player.find("jq.rw.rw4").alpha(), 1);

  step();
  EXPECT_THAT(Plot::arr_man, ElementsAre(Lead));
  step();
  EXPECT_EQ(Plot::now_plot, -1) << "a last fade of portraits ends the scene without a click";
}

TEST_F(SceneEntries, APortraitThatStaysThroughAClearIsThereAtOnce) {
  open({portraits({{Daming}, {Weichen}}), say(Weichen, "好"), clear(), portraits({{Lead}, {Weichen}}), tell("三人")});
  step(2);
  // A single click is used here because a full step would let the fade finish. Weichen is fully
  // visible at once while the newcomer is still fading in.
  click();
  EXPECT_THAT(Plot::arr_man, ElementsAre(Lead, Weichen));
  EXPECT_EQ(player.find("jq.rw.rw4").alpha(), 1);
  EXPECT_LT(player.find("jq.rw.rw2").alpha(), 1);
  player.playScene();
}

TEST_F(SceneEntries, ABackdropLeavesNoTraceAndAMoveMakesItStay) {
  open({backdrop(11, 207, 2), backdrop(11, 207, 3), clear(), backdrop(10, 203, 4), move(1), clear()});
  step(2);
  EXPECT_TRUE(Room::at(207, 3));
  step();
  // The clear returns to the view from before both backdrops, not to the first backdrop.
  EXPECT_EQ(Room::view(), (View{10, 201, 3}));
  EXPECT_FALSE(Main::map().visited(207));
  player.playScene();
  // The move turned the second backdrop into the real position, so the last clear no longer undoes
  // it. Stamina is untouched.
  EXPECT_TRUE(Room::at(203, 1));
  EXPECT_EQ(Plot::power[Lead], 50);
}

TEST_F(SceneEntries, ABackdropIsForgottenWhenItsSceneEnds) {
  play({backdrop(10, 201, 2)});
  EXPECT_EQ(Room::cam, 2);
  play({pic("黑屏"), clear()});
  // The view from before the first scene must not be kept for later; otherwise this clear would
  // bring it back.
  EXPECT_EQ(Room::cam, 2);
}

TEST_F(SceneEntries, WorkDoors) {
  open({unlock(301, 302), lock(301, 4), crossTheDoor(302), unlock(), moveThrough(307)});
  step();
  EXPECT_TRUE(Main::door().isOpen(302));
  step();
  // Door 301 was locked, but the result is read from 302: the two numbers share one state.
  EXPECT_EQ(Main::door().state(302), DoorState::Blocked);
  step();
  EXPECT_TRUE(Room::at(205, 2));
  // Crossing a door within a scene must not hand control back to the player.
  EXPECT_EQ(Main::zt, Main::Locked);
  step(2);
  EXPECT_TRUE(Main::door().isOpen(301));
  EXPECT_TRUE(Room::at(204, 1));
  EXPECT_EQ(Plot::susu_room, 204);
}

TEST_F(SceneEntries, TheRarerFormsLeaveTheirMark) {
  constexpr int kKey = items::kFirstCombinedKey;
  constexpr int kTooth = items::kPlainTooth + kKey;
  constexpr int kBadge = 37;
  // The key is put together by hand so that the last case can ask for a badge that exists only
  // inside it. The key must then fall apart, leaving the tooth with the lead.
  Main::item(kKey).zuheArr = {kTooth, kBadge};
  Main::item(kKey).gt(Lead, false);
  Main::door().letter.push_back({.doors = {301}});

  std::set<int> shownRooms;
  // The treadmill film shows room 57 only while it runs, so the rooms are collected frame by frame
  // instead of being read afterwards.
  const Listener watcher = Game::MC.onFrame([&] { shownRooms.insert(Room::room); });
  const auto frameOf = [this](std::string_view part) { return player.find(part).frame(); };
  struct Case {
    const char* name;
    Entries entries;
    std::function<bool()> holds;
  };
  // vanish clears the portraits together with the picture behind them, whereas hidePortraits
  // leaves that picture standing.
  const Case cases[] = {
      {"windows",
       {windows({Daming, Weichen})},
       [&] { return player.sees("jq.wrw.mc2") && frameOf("jq.wrw.mc2") == Weichen + 1 && frameOf("jq.wrw.mc3") == 1; }},
      {"vanish",
       {pic("深色背景"), portrait(Lead), vanish()},
       [&] { return Plot::arr_man.empty() && frameOf("jq.rw.rw1") == 1 && frameOf("jq.pic") == 1; }},
      {"hidePortraits",
       {pic("深色背景"), portrait(Lead), hidePortraits()},
       [&] { return Plot::arr_man.empty() && !player.sees("jq.rw.rw1") && frameOf("jq.pic") > 1; }},
      {"changeTheDoor",
       {moveThrough(301), changeTheDoor()},
       [] { return Main::door().letter.back().state == Door::Letter::Active && Room::room == 201; }},
      {"ambience", {ambience("雷声")}, [&] { return player.platform.audio.isPlaying("sounds/storm"); }},
      {"treadmill",
       {movie(entry::Film::Treadmill)},
       [&] { return shownRooms.contains(57) && Room::room == 201 && !Main::map().visited(57); }},
      {"a badge out of its key",
       {subItem(kBadge, "交出", Lead, Daming)},
       [] { return !Wpl::searchWpl(kKey, Lead) && Wpl::searchWpl(kTooth, Lead) && Wpl::searchWpl(kBadge, Daming); }},
  };
  for (const Case& each : cases) {
    Entries entries = each.entries;
    // Two holds are added so that the scene is still open when its effect is checked; ending it
    // could change what the check reads.
    entries.insert(entries.end(), 2, hold());
    open(std::move(entries));
    step(static_cast<int>(each.entries.size()));
    EXPECT_TRUE(each.holds()) << each.name;
    player.playScene();
  }
}

TEST_F(SceneEntries, LeavingShowsTheLeadsBag) {
  // Daming's bag is the one on show when he leaves, so the display has to move to a bag that is
  // still there.
  Wpl::changeWpl(Daming);
  play({subMan({Daming}, true)});
  EXPECT_EQ(Wpl::now_wpl, Lead);
  EXPECT_THAT(Plot::getRanks(Plot::kGone), ElementsAre(Daming));
}

TEST_F(SceneEntries, TheChapterCardBeginsTheNextPart) {
  open({pic("章节")});
  step();
  EXPECT_EQ(player.read("jq.pic.mc.zj.t"), "2");
  step();
  // The part changes only on the step after the card, which also ends the scene and writes the
  // save.
  EXPECT_EQ(Line::part, 3);
  EXPECT_FALSE(player.platform.store.read("qvl3_f13").empty());
}

TEST_F(SceneEntries, AnEndingIsNamedAndHandedOver) {
  open({achievement(1), ending(14), gameOver()});
  step();
  EXPECT_EQ(line(), "【除恶人】成就达成！\n可在主菜单【成就一览】中查看该成就。");
  EXPECT_TRUE(Settings::collectionGot(1));
  step();
  EXPECT_EQ(line(), "【笼中鸟结局】达成");
  // A bare click is used because control now passes from the scene to the score screen, and the
  // change takes time.
  click();
  player.waitUntil([] { return Game::zt == Game::Score; });
  EXPECT_TRUE(Settings::endingGot(14));
}

}  // namespace
}  // namespace merrowin

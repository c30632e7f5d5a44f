/*
 * Goes through the items themselves: first that each has its texts, its pictures and fields that
 * can be saved, then what particular things do when inspected. Puzzle answers differ from game to
 * game, so a test either writes them into the shared game state before it opens the item, or
 * checks their pattern. The inspected item is under ck and its picture under ck.mc.mc, which
 * picture() and clickPicture() use. Catalogue and Inspected are both the Carrying fixture.
 */
#include <map>
#include <set>

#include "item/carrying.h"
#include "item/saved_item.h"
#include "world/door.h"

namespace merrowin {
namespace {

using namespace items;
using testing::ElementsAre;

using Catalogue = Carrying;

// Saving is checked as a round trip: what a field reads must fit its own shape, and after being
// written back it must read the same. A new item or field is covered without any change here.
TEST_F(Catalogue, EveryItemHasItsTextsAPictureForEachStateAndSavesThatLoad) {
  carry({});
  const Clip slot = Main::MC.add("items/slot");
  for (int number = 0; number < Item::kCount; ++number) {
    SCOPED_TRACE(number);
    Item& each = item(number);
    // Items are found by position, so a wrong index would make the remaining checks speak of the
    // wrong item; the test stops there.
    ASSERT_EQ(each.index, number);
    EXPECT_FALSE(each.name[each.zt].empty() || each.info[each.zt].empty());
    for (const SavedItemField& field : savedItemFields()) {
      const Value saved = field.read(each);
      EXPECT_TRUE(field.shape(each).fits(saved)) << field.key;
      field.write(each, saved);
      EXPECT_EQ(field.read(each), saved) << field.key;
    }
    // The item's own state is the loop counter, so that draw() and displayFrame() see each state
    // in turn. States refused by the item's saved shape or without an info text are passed over.
    for (each.zt = 1; each.zt <= beaker::Black; ++each.zt) {
      if (!each.savedShape().zt.fits(each.zt) || each.info[each.zt].empty()) continue;
      each.draw(slot);
      EXPECT_EQ(slot["mc"].frame(), each.displayFrame());
      EXPECT_GE(std::max(slot["mc"].width(), slot["mc"].height()), 70) << "too small to pick up, state " << each.zt;
    }
    // The items belong to the running game, so the state is put back after the loop has moved it
    // past the last one.
    each.zt = 1;
  }
}

TEST_F(Catalogue, EachBadgeShowsItsOwnFigureAndTheMansionsRunThroughTheElements) {
  carry({});
  const Clip slot = Main::MC.add("items/slot");
  const std::vector<std::string> elements{"金", "木", "水", "火", "土", "日", "月"};
  // Figure and colour share one frame number, so badge 48 shows frame 28. The seven elements
  // repeat in order from the first badge, a rule that is checked up to 48.
  for (int badge = kFirstBadge; badge <= kLastBadge; ++badge) {
    item(badge).draw(slot);
    EXPECT_EQ(slot["mc.mc.dw"].frame(), badge - 20);
    EXPECT_EQ(slot["mc.mc.color"].frame(), badge - 20);
    if (badge <= 48) {
      EXPECT_EQ(item(badge).mark, elements[(badge - kFirstBadge) % 7]);
    }
  }
  EXPECT_EQ(item(48).info[1], "一枚七角形徽章，上面刻有“鸦”的图案。");
}

// A mirror turns the hour h into 12 - h, so 8 and 4 belong together and each pair adds up to 12.
// The value of re tells whether 8 or 9 must be among the digits. Sixty fresh sets of items have to
// give more than 15 different scores, which shows that they are really drawn anew.
TEST_F(Catalogue, TheScoresDigitsAreTheClocksPositionsInAMirror) {
  carry({});
  std::set<std::string> seen;
  for (int game = 0; game < 60; ++game) {
    const auto fresh = makeItems();
    const Item& score = *fresh[kClockScore];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(score.re_arr[0][k].integer() + score.re_arr[1][k].integer(), 12);
    EXPECT_TRUE(score.re_arr[0].contains(score.re == 0 ? 8 : 9));
    seen.insert(score.re_arr[0].join());
  }
  EXPECT_GT(seen.size(), 15U);
}

// The refused attempts come first, so the last check also shows that they opened nothing.
// Unlocking 302 opens 301 along with it.
TEST_F(Catalogue, EachKeyOfTheGoldRingOpensItsOwnPassage) {
  carry({});
  Item& ring = item(kGoldRing);
  ring.re = {4, 4, 9};
  EXPECT_FALSE(f_unlock(ring, 303, 9));
  EXPECT_FALSE(f_unlock(ring, 300, 4));
  EXPECT_TRUE(f_unlock(ring, 302, 4));
  EXPECT_TRUE(Main::door().isOpen(301) && Main::door().isOpen(302));
  EXPECT_FALSE(Main::door().isOpen(303));
}

using Inspected = Carrying;

// The click beside the picture must not turn it, or the first click on it would show side 1 and
// not 2. Ending on the back is deliberate: the bag must go on showing the front, and a second
// inspection must begin there too.
TEST_F(Inspected, TwoSidedThingsTurnOverAndBackAndAreOpenedOnTheirFront) {
  const std::map<int, std::string> messages{{kNote, "翻转字条。"},          {kSpareBrick, "翻转砖头。"},
                                            {kWoodenChip, "翻转木片。"},    {kLooseTile, "翻转瓷砖。"},
                                            {kPlayingCard, "翻转扑克牌。"}, {kWastePaper, "一张废纸，上面写着什么。"}};
  carry({kNote, kSpareBrick, kWoodenChip, kLooseTile, kPlayingCard, kWastePaper});
  for (const auto& [thing, message] : messages) {
    SCOPED_TRACE(thing);
    player.inspect(thing);
    player.clickAt(kBesideThePicture);
    for (const int side : {2, 1, 2}) {
      clickPicture();
      EXPECT_EQ(picture().frame(), side);
      EXPECT_EQ(player.message(), message);
    }
    EXPECT_EQ(Wpl::slotShowing(thing)["mc"].frame(), 1);
    player.click("ck.back");
    player.playScene();
    player.inspect(thing);
    EXPECT_EQ(picture().frame(), 1);
  }
  EXPECT_EQ(item(kLooseTile).re, 1);
}

TEST_F(Inspected, BacksAndFacesShowWhatThisGameDrew) {
  carry({kClueBrick, kWoodenChip, kBankCard, kClockScore});
  // These two puzzles hold the numbers that the brick and the card display, so they are set before
  // either is inspected.
  Main::miti(17).re_arr.at(2) = {2, 4, 7, 9};
  Main::miti(31).re = {12, 34, 56, 78};
  const auto text = [&] { return player.read("ck.mc.mc.t"); };

  player.inspect(kClueBrick);
  clickPicture();
  EXPECT_EQ(text(), "2479");
  player.snapshot("brick");
  player.inspect(kBankCard);
  EXPECT_EQ(text(), "12 34 56 78");
  player.snapshot("bank-card");
  player.inspect(kClockScore);
  EXPECT_EQ(text(), item(kClockScore).re_arr[0].join());

  player.inspect(kWoodenChip);
  clickPicture();
  const std::string code = text();
  // Five digits from 0, 1, 2, 4 and 5, then a two-digit number that does not begin with 0.
  EXPECT_THAT(code, testing::MatchesRegex("[01245]{5}[1-9][0-9]"));
  // Two clicks go to the front and again to the back, where the code must be the one already
  // drawn.
  clickPicture();
  clickPicture();
  EXPECT_EQ(text(), code);
}

TEST_F(Inspected, TheShardGivesTheRingsNumbersOnlyAfterItsScene) {
  carry({kMirrorShard});
  item(kGoldRing).re = {8, 10, 3};
  player.inspect(kMirrorShard);
  clickPicture();
  EXPECT_EQ(player.read("ck.mc.mc.t"), "");
  EXPECT_EQ(item(kMirrorShard).re, false);

  // Marks the scene as played. The shard already lies on its back, so it takes two clicks to turn
  // it away and back before the text is made again.
  Main::plot(Plot::kWarehouse).done[16] = 1;
  clickPicture();
  clickPicture();
  player.snapshot("shard");
  // Run together, a 10 would make "8103" readable as 8, 1, 0, 3 or 81, 0, 3.
  EXPECT_EQ(player.read("ck.mc.mc.t"), "8-10-3");
  EXPECT_EQ(item(kMirrorShard).re, true);
}

TEST_F(Inspected, ThePhotoIsPutAwayFaceUp) {
  carry({kPhoto});
  player.inspect(kPhoto);
  player.snapshot("photo");
  // The spot is noted while the photo is face up, then clicked once with the photo turned over,
  // where it must do nothing, and once after turning it back, where it closes the view.
  const Point back = player.aim("ck.back");
  clickPicture();
  player.clickAt(back);
  EXPECT_EQ(Wpl::ck_item, kPhoto);
  clickPicture();
  EXPECT_FALSE(player.sees("ck.sy") || player.sees("ck.fj") || player.sees("ck.dq"));
  player.clickAt(back);
  EXPECT_EQ(Wpl::ck_item, kNone);
}

TEST_F(Inspected, TheHeelBreaksOnlyAfterItsHint) {
  carry({kShoe});
  player.inspect(kShoe);
  // The same point is clicked before and after the hint. Before it, the click only brings up frame
  // 3, and the next click leaves that view again.
  const Point heel = player.aim("ck.mc.mc.mc");
  player.clickAt(heel);
  EXPECT_EQ(picture().frame(), 3);
  clickPicture();

  // A reference, so that setting the entry changes the plot itself and not a copy.
  std::vector<int>& hints = Main::plot(Plot::kHints).done;
  hints.at(5) = 1;
  player.clickAt(heel);
  EXPECT_EQ(player.message(), "掰断了鞋跟。");
  clickPicture();
  EXPECT_EQ(picture().frame(), shoe::Heel);
}

TEST_F(Inspected, TheCodeBoxOpensOnlyOnceTheCalendarWasSeen) {
  carry({kCodeBox});
  const auto turn = [&](int dial, int steps) {
    for (int step = 0; step < steps; ++step) player.click(picture().part("t", dial));
  };
  player.inspect(kCodeBox);
  // Leaving the box with a dial half turned must set it back to 0 for the next look, which the
  // 8361 dialled below relies on.
  turn(0, 5);
  player.click("ck.back");
  player.inspect(kCodeBox);
  EXPECT_EQ(player.read("ck.mc.mc.t0"), "0");

  int dial = 0;
  for (const int digit : {8, 3, 6, 1}) turn(dial++, digit);
  player.snapshot("code-box");
  EXPECT_EQ(item(kCodeBox).zt, box::Closed);
  Main::plot(Plot::kTutorial).done[3] = 1;
  // Ten steps bring the last dial round to 1 again. The code was already right, but it is compared
  // when a dial turns, so the box needs this to notice that the calendar has now been seen.
  turn(3, 10);
  EXPECT_EQ(player.message(), "密码正确。");
  EXPECT_EQ(player.find("wpl.mc0.mc").frame(), box::Open);

  // Clicking the open box takes out the tooth: the box leaves the bag and the tooth takes over the
  // inspected view.
  clickPicture();
  EXPECT_THAT(bag(), ElementsAre(kPlainTooth));
  EXPECT_EQ(player.find("ck.mc").frame(), kPlainTooth + 2);
}

// The handbag stays in the bag after it has given up its contents, while the prop bag is gone once
// opened.
TEST_F(Inspected, BagsOpenAtAClick) {
  carry({kHandbag, kFirstPropBag + 2});
  player.inspect(kHandbag);
  clickPicture();
  EXPECT_EQ(player.message(), "得到【医用胶布】。");
  player.inspect(kFirstPropBag + 2);
  clickPicture();
  EXPECT_EQ(player.message(), "打开了道具包。");
  EXPECT_THAT(bag(), ElementsAre(kHandbag, 21, 22, 23));
  player.click("ck.back");
  EXPECT_EQ(Main::zt, Main::Exploring);
}

}  // namespace
}  // namespace merrowin

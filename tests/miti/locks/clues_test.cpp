// Locks whose clue is a riddle or a drawing: each test reads the clue as drawn and solves the lock with what it says.

#include <map>
#include <set>

#include "item/ids.h"
#include "item/item.h"
#include "miti/locks/clues.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image.h"
#include "platform/sdl/snapshot.h"
#include "stage/stage.h"
#include "support/base/folders.h"
#include "support/puzzle_test.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// What a riddle's words mean, as anyone who reads them knows.
const std::map<std::string, std::string, std::less<>> kRiddles = {
    {"手握方向盘", "driver"},
    {"圣诞节是哪一天？", "12月25日"},
};

// The whole text is the key, so a clue that has been reworded finds nothing. That records a
// failure without ending the test and hands back an empty word, which the caller has to check.
std::string meaning(const std::string& riddle) {
  const auto known = kRiddles.find(riddle);
  if (known != kRiddles.end()) return known->second;
  ADD_FAILURE() << "a riddle without its answer: " << riddle;
  return "";
}

TEST_F(PuzzleTest, TheLanternsWordSpeltOnThePaintingsLettersLoosensItsCompartment) {
  std::string riddle;
  for (const std::string& character : clues::repeated("puzzles/t_m20", "c")) riddle += character;
  const std::string word = meaning(riddle);
  ASSERT_FALSE(word.empty());

  standBefore(20, 36, 1);
  const auto spell = [&] {
    open();
    // Each letter goes to the first tile that shows it, and the break keeps a second tile with the
    // same letter from being pressed too. The r comes twice in driver, so its tile is pressed
    // twice.
    for (const char letter : word) {
      for (int key = 0; key < 7; ++key) {
        if (player.read(path("b", key) + ".t") == std::string{letter}) {
          click("b", key);
          break;
        }
      }
    }
  };
  spell();
  EXPECT_EQ(puzzle().zt, 0) << "the lantern was not yet seen, nor the telephone rung";
  close();
  visit({37});
  Main::miti(23).re = true;
  spell();
  EXPECT_EQ(player.message(), "机关已破解。");
  click("b", 0);
  snapshot();
  expectSolved(3);
}

TEST_F(PuzzleTest, KnockingOnceOnEachDigitOfChristmasShakesTheBadgeLoose) {
  const std::vector<std::string> card = clues::texts("puzzles/t_m22");
  const auto title = std::ranges::find(card, "圣诞节");
  ASSERT_TRUE(title != card.end() && title + 1 != card.end());
  std::set<int> digits;
  // The title and the line after it join to the riddle that the table knows. Its answer, 12月25日,
  // has the digits 1, 2, 2 and 5; the set keeps 1, 2 and 5, so the 2 is knocked once and not
  // twice.
  for (const char c : meaning(*title + *(title + 1))) {
    if (clues::isDigit(c)) digits.insert(c - '0');
  }
  // Each tile shows its number, one more than its name's.
  ASSERT_EQ(clues::firstText("puzzles/m22", [](const std::string& said) { return said.starts_with('{'); }), "{k+1}");

  standBefore(22, 38, 1, {items::kOrangeStick});
  const auto knock = [&] {
    Main::room().turn();
    // The tile that shows 1 is b0, so the knocks fall on b0, b1 and b4.
    for (const int digit : digits) click("b", digit - 1);
  };
  knock();
  EXPECT_TRUE(Main::item(23).hide) << "the Christmas card was not yet read";
  player.standIn(37, 3);
  player.standIn(38, 1);
  knock();
  EXPECT_FALSE(Main::item(23).hide);
}

/// The pieces of each symbol, counted in the pixels that its caption adds to the button.
class PressCounter : public PuzzleTest {
 protected:
  // Draws the button's area with its caption and without it, so that what differs is the caption's
  // ink alone, whatever lies beneath. The ink is then flooded patch by patch, and each patch that
  // is big enough counts as a piece.
  int piecesOf(int button) {
    const TextField caption(player.find(path("t", button)));
    const Rect area = caption.stageBounds();
    const sdl::Image drawn = draw(area);
    const std::string said = caption.text();
    caption.setText("");
    const sdl::Image bare = draw(area);
    // Put back here, since the test still reads and snapshots the captions after the counting.
    caption.setText(said);

    const int width = drawn.width();
    const int height = drawn.height();
    std::vector<int> ink(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) ink[at(x, y, width)] = differs(drawn.row(y)[x], bare.row(y)[x]) ? 1 : 0;
    }
    int pieces = 0;
    for (std::size_t start = 0; start < ink.size(); ++start) {
      if (ink[start] != 1) continue;
      std::vector<std::size_t> open{start};
      // Marked when pushed and not when popped, so a pixel enters the stack once and size counts
      // it once.
      ink[start] = 2;
      int size = 0;
      while (!open.empty()) {
        const std::size_t here = open.back();
        open.pop_back();
        ++size;
        const int x = static_cast<int>(here) % width;
        const int y = static_cast<int>(here) / width;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            // Without the check on x, the last pixel of a row would join the first of the next, as
            // the two are neighbours in ink.
            if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) continue;
            if (int& next = ink[at(x + dx, y + dy, width)]; next == 1) {
              next = 2;
              open.push_back(at(x + dx, y + dy, width));
            }
          }
        }
      }
      // A speck of smoothing is no piece.
      if (size >= kSmallestPiece) ++pieces;
    }
    return pieces;
  }

 private:
  static constexpr double kScale = 3;
  static constexpr int kSmallestPiece = 12;

  static std::size_t at(int x, int y, int width) { return static_cast<std::size_t>(y * width + x); }

  // The four bytes are compared each on its own, and one that is off by more than kFaint is
  // enough: a difference of 65 is ink, 64 is not.
  static bool differs(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      if (difference > kFaint || difference < -kFaint) return true;
    }
    return false;
  }
  static constexpr int kFaint = 64;

  sdl::Image draw(const Rect& area) {
    return sdl::drawToImage(stage().displayList(), area, kScale, dataFolder(), fonts_);
  }

  sdl::Fonts fonts_;
};

TEST_F(PressCounter, EachSymbolPressedOnceForEachOfItsPiecesOpensTheCabinet) {
  standBefore(73, 112, 2);
  // The second button shows one of @ # $, drawn for each game.
  for (const int drawn : {1, 2, 3}) {
    // Set back to unsolved for each symbol, or the second round would find the state already at 1.
    puzzle().zt = 0;
    puzzle().re_arr.at(2).at(1) = drawn;
    Main::room().turn();
    open();
    std::vector<int> counts;
    for (int button = 0; button < 4; ++button) counts.push_back(piecesOf(button));
    snapshot();
    for (int button = 0; button < 4; ++button) {
      // A caption in which no ink was found would get no press at all, so it fails here under its
      // own symbol.
      EXPECT_GE(counts[button], 1) << player.read(path("t", button));
      click("b", button, counts[button]);
    }
    EXPECT_EQ(puzzle().zt, 1) << "with " << player.read(path("t", 1));
    settle();
  }
  expectSolved(1, 145);
}

}  // namespace
}  // namespace merrowin

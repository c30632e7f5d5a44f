/*
 * Draws display lists into images in memory and reads the pixels back, and lays out text to look
 * at where its letters fall. The layout and font tests share no state: each makes its own Fonts
 * and compares pen positions, advances or glyph pixels. The screen tests build commands, hand them
 * to present or drawToImage and sample colours at points worked out from the boxes. Picture files
 * are first written to a TemporaryFolder, and the Screen that draws them is given that folder's
 * path.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "core/text.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/snapshot.h"
#include "platform/sdl/text_layout.h"
#include "stage/manifest.h"
#include "support/base/folders.h"

namespace merrowin::sdl {
namespace {

// Tests that need a transform, tint or alpha set it on the command that comes back.
DrawCommand command(decltype(DrawCommand::content) content, Rect box) {
  return {std::move(content), box, {}, kStageArea};
}

// The mask drops the top byte, so 0xFF336699 on the surface compares equal to 0x336699. The index
// is not checked here: x must lie inside the row.
Color colorAt(const Image& image, int x, int y) { return image.row(y)[static_cast<std::size_t>(x)] & 0xFFFFFF; }

struct Output {
  Output(int width, int height) : image(width, height) {}

  // The order of these members matters: the renderer draws on the image's surface and the screen
  // uses the renderer. They are built from the top down and destroyed from the bottom up, so
  // nothing outlives what it draws on.
  Image image;
  Owned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(image.surface())};
  Screen screen{renderer.get(), ""};
};

TEST(TextLayout, NoLineBeginsWithClosingPunctuationOrEndsWithOpening) {
  Fonts fonts;
  const DrawCommand::Text text{markup::parse("她说：“门锁了，钥匙呢？”我找到【钥匙】。走吧（快点）！"), {.size = 10}};
  // Widths from 45 to 195 at a size of 10 move the break through the text step by step, so that
  // different marks come to stand at a line's end.
  for (double width = 45; width < 200; width += 10) {
    const auto letters = layOut(text, {0, 0, width, 400}, fonts).letters;
    // Without a second line the loop below would find no break and pass without having checked
    // one.
    ASSERT_GT(letters.back().pen.y, letters.front().pen.y);
    for (std::size_t i = 1; i < letters.size(); ++i) {
      EXPECT_LE(letters[i].pen.x + letters[i].advance, width + 0.1);
      // Past this line, letter i begins a line and letter i - 1 ended the one before.
      if (letters[i].pen.y == letters[i - 1].pen.y) continue;
      EXPECT_EQ(std::u32string(U"：，？”】。）！").find(letters[i].character), std::u32string::npos) << width;
      EXPECT_EQ(std::u32string(U"“【（").find(letters[i - 1].character), std::u32string::npos) << width;
    }
  }
}

// Fifteen characters of size 10 in a width of 50 make three lines, too many for a height of 26. By
// default the text shrinks until it ends inside the box; with Grow::Up it keeps its size and the
// box changes.
TEST(TextLayout, TooMuchTextShrinksOrGrowsItsField) {
  Fonts fonts;
  DrawCommand::Text text{markup::parse("一二三四五六七八九十一二三四五"), {.size = 10}};
  const Rect box{0, 100, 50, 26};
  const TextLayout shrunk = layOut(text, box, fonts);
  EXPECT_LT(shrunk.shrink, 1);
  EXPECT_LT(shrunk.end.y, box.bottom());

  text.style.grow = TextStyle::Grow::Up;
  const TextLayout grown = layOut(text, box, fonts);
  EXPECT_EQ(grown.shrink, 1);
  // Three lines take 39, and the bottom edge stays at 100 + 26 = 126, so the top moves up to 126 -
  // 39 = 87.
  EXPECT_EQ(grown.box, (Rect{0, 87, 50, 39}));
}

/// Enough of a glyph's pixels to tell two glyphs apart.
std::vector<std::uint32_t> inkOf(const Fonts::Glyph& glyph) {
  // The size goes in first, so that glyphs with equal runs of pixels but different widths or
  // heights still compare as different.
  std::vector<std::uint32_t> ink{static_cast<std::uint32_t>(glyph.image.width()),
                                 static_cast<std::uint32_t>(glyph.image.height())};
  for (int y = 0; y < glyph.image.height(); ++y) {
    // Keeps the alpha byte alone: glyphs are told apart by shape, whatever their colour.
    for (const std::uint32_t pixel : glyph.image.row(y)) ink.push_back(pixel >> 24);
  }
  return ink;
}

TEST(Fonts, EveryCharacterOfANameComesFromAFontThatHasIt) {
  // What a player may type and neither of the game's own fonts has: no box may stand in for any of it.
  constexpr std::u32string_view kNowhere = U"\U0010FFFD";
  const struct {
    const char* what;
    std::u32string_view character;
  } cases[] = {{"an emoji", U"😀"},
               {"a Hebrew letter", U"ש"},
               {"an Arabic letter", U"م"},
               {"a joined Arabic form", U"ﻣ"},
               {"a Devanagari letter", U"न"},
               {"a Thai letter", U"ก"}};
  Fonts fonts;
  for (const Fonts::Face face : {Fonts::Face{}, Fonts::Face{TextStyle::Font::Sans, true}}) {
    // The code point is one for private use, so what is drawn for it stands for a character
    // without a glyph. It is drawn with the same face and size as the characters below, or the
    // inks could not be compared.
    const auto box = inkOf(fonts.glyph(face, kNowhere, 40));
    for (const auto& [what, character] : cases) {
      EXPECT_NE(inkOf(fonts.glyph(face, character, 40)), box) << what;
      // Advances are measured in parts of the text size, so this asks for more than a fifth of it.
      EXPECT_GT(fonts.advance(face, character), 0.2) << what;
    }
    // Emoji come from the font of colour pictures, the only one with the newest: in their own colours, whatever the
    // text's, each in the room of one Chinese character.
    for (const std::u32string_view emoji : {U"😀", U"🥰"}) {
      const Fonts::Glyph& picture = fonts.glyph(face, emoji, 40);
      EXPECT_TRUE(picture.coloured);
      EXPECT_NEAR(picture.image.height(), 38, 3);
      EXPECT_NEAR(fonts.advance(face, emoji), 1, 0.05);
    }
  }
}

// Letters stay in the order written while pen.x tells where they stand. By index: 0 to 2 are the
// Chinese name and the emoji, 3 to 6 the Hebrew word, 7 to 11 the Arabic word and 12 the last
// Chinese character.
TEST(TextLayout, HebrewAndArabicReadFromRightToLeftAndArabicLettersJoin) {
  Fonts fonts;
  const DrawCommand::Text text{markup::parse("李雷😀שלוםمرحبا好"), {.size = 10}};
  const auto letters = layOut(text, {0, 0, 300, 40}, fonts).letters;
  // at() throws if the layout gives fewer letters than expected, so the test fails instead of
  // reading past the end.
  const auto x = [&](std::size_t i) { return letters.at(i).pen.x; };
  EXPECT_LT(x(0), x(1));
  EXPECT_LT(x(1), x(2));
  // Covers both words as one run: x falls from letter 3 down to letter 11, and even letter 11
  // stands to the right of the emoji.
  for (std::size_t i = 3; i < 11; ++i) {
    EXPECT_GT(x(i), x(i + 1)) << "the right-to-left words in the order written, from the right";
    EXPECT_LT(x(2), x(i + 1)) << "after what came before them";
  }
  EXPECT_GT(x(12), x(3)) << "what follows them back in the game's own direction";
  const std::u32string joined = letters[7].character + letters[8].character + letters[9].character +
                                letters[10].character + letters[11].character;
  // The forms depend on the neighbours: the second letter joins the one before it but not the one
  // after, so the third starts afresh in its initial form, the fourth is medial and the last is
  // final.
  EXPECT_EQ(joined, U"ﻣﺮﺣﺒﺎ");
  EXPECT_EQ(letters[3].character, U"ש") << "Hebrew has no joined forms";

  // Letter 1 is the lam and letter 2 the alef. The joined sign is stored on the alef, in the form
  // that connects to the letter before, and the lam stays in the list with no width, so indices
  // still match the written text.
  const auto peace = layOut({markup::parse("سلام"), {.size = 10}}, {0, 0, 300, 40}, fonts).letters;
  EXPECT_EQ(peace.at(2).character, U"ﻼ") << "lam and alef make one letter";
  EXPECT_EQ(peace.at(1).advance, 0) << "and the lam takes no room of its own";
}

TEST(TextLayout, ACharacterOfManyCodePointsIsOneLetterAndOneGlyph) {
  // What players type into their names; each row is one character as a reader sees it.
  const struct {
    const char* what;
    std::u32string_view character;
    bool picture;
  } cases[] = {{"a flag", U"🇨🇳", true},
               {"a family of joined emoji", U"👨‍👩‍👧", true},
               {"a hand with a skin tone", U"👋🏽", true},
               {"a heart asked for as a picture", U"❤️", true},
               {"a letter with combining marks", U"é̃", false},
               {"an Arabic letter with its vowel", U"بَ", false},
               {"a Devanagari syllable", U"कि", false}};
  Fonts fonts;
  for (const auto& [what, character, picture] : cases) {
    SCOPED_TRACE(what);
    // A Chinese character on either side gives the line a place to break both before and after the
    // one under test.
    const std::u32string written = U"名" + std::u32string(character) + U"字";
    // A width of 12 holds one letter of size 10, so three letters must come out on three lines.
    const auto letters = layOut({markup::parse(text::encode(written)), {.size = 10}}, {0, 0, 12, 400}, fonts).letters;
    ASSERT_EQ(letters.size(), 3);
    // Compares the number of code points and not the text itself, because shaping may replace an
    // Arabic letter by another code point.
    EXPECT_EQ(letters[1].character.size(), character.size()) << "an Arabic letter takes its joining form";
    const Fonts::Glyph& glyph = fonts.glyph({}, character, 40);
    EXPECT_EQ(glyph.coloured, picture);
    // One picture the size of one emoji, not one for each code point side by side.
    if (picture) {
      // The layout's advance is in stage units, so 10 at this size, while the font's advance below
      // is a share of the size, so 1.
      EXPECT_NEAR(letters[1].advance, 10, 0.5);
      EXPECT_NEAR(fonts.advance({}, character), 1, 0.05);
      EXPECT_NEAR(glyph.image.width(), 40, 5);
    }
    // Too narrow for two letters a line: a line may end around the character but never inside it.
    EXPECT_LT(letters[0].pen.y, letters[1].pen.y);
    EXPECT_LT(letters[1].pen.y, letters[2].pen.y);
  }
}

// The first row moves an opening mark in tenth place down to the next line. In the second a
// closing mark would begin the line, so the character before it goes down too. In the third,
// eleven characters share the first line, which works only if the marks take less than full width.
// The last two differ in what precedes the ellipsis: after a full stop the line may break there,
// after a character it may not, and that character goes down with it.
TEST(TextLayout, ChineseLinesBreakAroundQuotationMarksAndBeforeAnEllipsis) {
  Fonts fonts;
  // Ten characters to a line: where each of these texts may end its first line.
  const struct {
    const char* text;
    const char32_t* secondLine;
  } cases[] = {{"一二三四五六七八九“十一”", U"“"},
               {"一二三四五六七八九十”一二", U"十"},
               {"一二三四五六七八“九”十一", U"十"},
               {"一二三四五六七八九。……", U"…"},
               {"一二三四五六七八九十……", U"十"}};
  for (const auto& [written, secondLine] : cases) {
    // The extra half unit keeps rounding from pushing the tenth character off the line.
    const auto letters = layOut({markup::parse(written), {.size = 10}}, {0, 0, 100.5, 400}, fonts).letters;
    const auto next =
        std::ranges::find_if(letters, [&](const auto& letter) { return letter.pen.y > letters[0].pen.y; });
    // Must hold before next is read, since a text that stayed on one line would leave it at the
    // end.
    ASSERT_NE(next, letters.end()) << written;
    EXPECT_EQ(next->character, std::u32string(1, secondLine[0])) << written;
  }
}

/// The font files that the process holds open.
std::set<std::string> openFontFiles() {
  std::set<std::string> files;
  // On Linux this folder has one link for each open descriptor, leading to the file's path.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // The overload with an error code gives an empty path for a descriptor closed in the meantime,
    // where the other one would throw. An empty path matches none of the endings below.
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.ends_with(".ttf") || target.ends_with(".ttc") || target.ends_with(".otf")) files.insert(target);
  }
  return files;
}

TEST(Screen, OpensTheFontsOfOtherScriptsAfterTheFirstFrameAndNotInTheFrameThatNeedsThem) {
  Output output(850, 500);
  const DrawCommand back = command(DrawCommand::Fill{0x203040}, kStageArea);
  // This first frame has only Chinese text, so it gives no reason of its own to open a font for
  // emoji or Hebrew.
  output.screen.present({back, command(DrawCommand::Text{markup::parse("请输入玩家名称")}, {100, 100, 300, 40})});
  output.screen.idle();

  // Until the files that are open have stayed the same a while.
  std::set<std::string> open = openFontFiles();
  // Looks every 10 ms and stops after 30 equal looks in a row, about 0.3 s without a change. After
  // 500 looks, about 5 s, it goes on with what it has.
  for (int wait = 0, unchanged = 0; wait < 500 && unchanged < 30; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::set<std::string> now = openFontFiles();
    unchanged = now == open ? unchanged + 1 : 0;
    open = now;
  }
  ASSERT_TRUE(std::ranges::any_of(open, [](const auto& file) { return file.find("Emoji") != std::string::npos; }))
      << "nothing opened the font of emoji before a name needed it";
  output.screen.present({back, command(DrawCommand::Text{markup::parse("😀שלום")}, {100, 100, 300, 40})});
  EXPECT_EQ(openFontFiles(), open) << "the frame that draws the name opened a font of its own";
}

TEST(Screen, LetterboxesTheStage) {
  Output output(1000, 500);
  // The stage is 850 by 500, so a window of 1000 by 500 leaves (1000 - 850) / 2 = 75 columns on
  // either side. The box reaches far beyond the stage: without clipping it would paint the bars
  // red as well.
  output.screen.present({command(DrawCommand::Fill{0xFF0000}, {-50, -50, 2000, 2000})});
  EXPECT_EQ(colorAt(output.image, 74, 250), 0);
  EXPECT_EQ(colorAt(output.image, 75, 250), 0xFF0000);
  EXPECT_EQ(colorAt(output.image, 925, 250), 0);
}

// One screen shows all the frames in turn while a new one paints each frame from nothing. The two
// images must match in every pixel, so whatever the running screen leaves unpainted has to be
// right already.
TEST(Screen, RepaintingWhatChangedEqualsPaintingAfresh) {
  const DrawCommand back = command(DrawCommand::Fill{0x203040}, kStageArea);
  // The text may grow upwards out of its small box, so the area to repaint cannot be taken from
  // the box alone.
  const DrawCommand words =
      command(DrawCommand::Text{markup::parse("一行放不下的一句话"), {.color = 0xFFFFFF, .grow = TextStyle::Grow::Up}},
              {99, 300, 60, 20});
  DrawCommand turned = command(DrawCommand::Fill{0x00FF00}, {0, 0, 40, 40});
  turned.transform = Matrix::placing({300, 100}, 30, 1, 1);
  DrawCommand moved = turned;
  // At this window's scale of 1.5 the move is 49.95 pixels, so the edges do not land on the pixel
  // grid as they did before.
  moved.transform.x += 33.3;
  // Far from the rest, so that it is repainted apart.
  const DrawCommand blink = command(DrawCommand::Fill{0xFF0000}, {800, 450, 10, 10});

  Output running(1275, 750);
  // Between neighbouring frames commands appear, vanish, move and change places, and the last
  // frame is the first again. A comparison that went by position in the list alone, or forgot the
  // area a command has left, would show here.
  for (const DisplayList& frame : {DisplayList{back, words, turned},
                                   {back, words, moved, blink},
                                   {back, moved},
                                   {back, turned, words, blink},
                                   {back, moved, words},
                                   {back, blink, moved, turned, words},
                                   {back, words, turned}}) {
    running.screen.present(frame);
    Output fresh(1275, 750);
    fresh.screen.present(frame);
    for (int y = 0; y < 750; ++y)
      ASSERT_TRUE(std::ranges::equal(running.image.row(y), fresh.image.row(y))) << "row " << y;
  }
}

// White and black rows alternate, and each of the 37 rows shown covers about 10.8 of the 400.
// Averaging them gives a grey near 128; picking single rows would give pure white or black.
TEST(Screen, APictureShownSmallDoesNotAlias) {
  const TemporaryFolder folder;
  const Image stripes(400, 400);
  for (int y = 0; y < 400; ++y) std::ranges::fill(stripes.row(y), y % 2 == 0 ? 0xFFFFFFFF : 0xFF000000);
  stripes.savePng(folder.path() + "/stripes.png");

  Fonts fonts;
  const Rect area{0, 0, 37, 37};
  const Image small = drawToImage({command(DrawCommand::Picture{"stripes.png"}, area)}, area, 1, folder.path(), fonts);
  for (int y = 0; y < 37; ++y) EXPECT_NEAR(colorAt(small, 18, y) & 0xFF, 128, 6);
}

TEST(Screen, APictureShownSmallIsReadFromItsSmallestCopyThatIsLargeEnough) {
  const TemporaryFolder folder;
  // Each file gets a colour of its own, so the colour on screen tells which file was read. The
  // number in a copy's name is what its side is divided by: 400 / 4 = 100.
  const auto save = [&](const std::string& name, int side, Color color) {
    Image image(side, side);
    SDL_FillRect(image.surface(), nullptr, 0xFF000000 | color);
    image.savePng(folder.path() + "/" + name);
  };
  save("plan.png", 400, 0xFF0000);
  save("plan.2.png", 200, 0x00FF00);
  save("plan.4.png", 100, 0x0000FF);
  save("plan.8.png", 50, 0xFFFFFF);
  // At 25 pixels this copy would do for a side of 20, but it is below the smallest size in use.
  // Black on screen would mean that it was read.
  save("plan.16.png", 25, 0x000000);
  save("lone.png", 400, 0xFF0000);

  Fonts fonts;
  const auto shown = [&](const char* file, double side) {
    const Rect area{0, 0, side, side};
    const Image image = drawToImage({command(DrawCommand::Picture{file}, area)}, area, 1, folder.path(), fonts);
    return colorAt(image, image.width() / 2, image.height() / 2);
  };
  EXPECT_EQ(shown("plan.png", 300), 0xFF0000U);
  EXPECT_EQ(shown("plan.png", 200), 0x00FF00U);
  EXPECT_EQ(shown("plan.png", 101), 0x00FF00U) << "a copy smaller than shown would blur";
  // Of the copies, 100 is the smallest that still covers 60, as the next one has only 50 pixels.
  EXPECT_EQ(shown("plan.png", 60), 0x0000FFU);
  EXPECT_EQ(shown("plan.png", 20), 0xFFFFFFU) << "the copies end at 48 pixels";
  EXPECT_EQ(shown("lone.png", 20), 0xFF0000U) << "a picture without copies is read whole";
}

TEST(Screen, PicturesPreparedTogetherEachShowInTheirPlace) {
  const TemporaryFolder folder;
  const std::array<Color, 4> colors{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  std::array<std::string, 4> files;
  DisplayList frame;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const Image image(120, 80);
    SDL_FillRect(image.surface(), nullptr, 0xFF000000 | colors[i]);
    files[i] = "p" + std::to_string(i) + ".png";
    image.savePng(folder.path() + "/" + files[i]);
    frame.push_back(command(DrawCommand::Picture{files[i]}, {100.0 * i, 100, 60, 40}));
  }
  frame[3].box = {0, 0, 60, 40};
  // Turned by 180 degrees about its corner at (400, 300), the 60 by 40 box covers 340 to 400
  // across and 260 to 300 down, with its middle at (370, 280). Unturned, it would lie on the other
  // side of that corner.
  frame[3].transform = Matrix::placing({400, 300}, 180, 1, 1);

  Image image(850, 500);
  const auto renderer = own(SDL_CreateSoftwareRenderer(image.surface()), "a renderer");
  Screen screen(renderer.get(), folder.path());
  screen.present(frame);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(colorAt(image, 100 * static_cast<int>(i) + 30, 120), colors[i]) << i;
  EXPECT_EQ(colorAt(image, 370, 280), colors[3]) << "turned about its corner";
}

// The same white file is drawn twice in a frame and again in later frames, by one screen. A tint
// or alpha left over from an earlier drawing would colour the next one.
TEST(Screen, APictureTakesTheTintAndAlphaOfEachTimeItIsDrawn) {
  const TemporaryFolder folder;
  const Image white(60, 40);
  for (int y = 0; y < 40; ++y) std::ranges::fill(white.row(y), 0xFFFFFFFF);
  white.savePng(folder.path() + "/white.png");
  const auto drawn = [](double red, double green, double blue, double alpha, double x) {
    DrawCommand picture = command(DrawCommand::Picture{"white.png"}, {x, 100, 60, 40});
    picture.tint = {.red = red, .green = green, .blue = blue};
    picture.alpha = alpha;
    return picture;
  };
  const DrawCommand back = command(DrawCommand::Fill{0x000000}, kStageArea);
  struct Case {
    DisplayList frame;
    Color left;
    Color right;
  };
  // On black a channel becomes 255 x tint x alpha. For red 1, green 0.5 and alpha 0.3 that is 76.5
  // and 38.25, or 0x4C and 0x26.
  const std::vector<Case> cases{
      {{back, drawn(1, 0.5, 0, 0.3, 100), drawn(1, 1, 1, 1, 300)}, 0x4C2600, 0xFFFFFF},
      {{back, drawn(0, 1, 1, 1, 100), drawn(1, 0.5, 0, 0.3, 300)}, 0x00FFFF, 0x4C2600},
      {{back, drawn(1, 1, 1, 1, 100), drawn(1, 1, 1, 0.5, 300)}, 0xFFFFFF, 0x808080},
      {{back, drawn(1, 0.5, 0, 0.3, 100), drawn(0, 0, 1, 1, 300)}, 0x4C2600, 0x0000FF},
  };
  Output output(850, 500);
  Screen screen(output.renderer.get(), folder.path());
  for (const Case& each : cases) {
    screen.present(each.frame);
    for (const auto& [x, expected] : {std::pair(130, each.left), std::pair(330, each.right)}) {
      const Color shown = colorAt(output.image, x, 120);
      // Compares channel by channel, since a difference of 1 in red would look huge between the
      // whole numbers.
      for (const int shift : {16, 8, 0}) {
        EXPECT_NEAR(shown >> shift & 0xFF, expected >> shift & 0xFF, 2) << std::hex << shown << " for " << expected;
      }
    }
  }
}

TEST(Screen, APhotoShowsWhatWasCapturedAndADamagedOneNothing) {
  Output output(850, 500);
  const Bytes photo =
      output.screen.capture({command(DrawCommand::Fill{0x0000FF}, {0, 50, 300, 400})}, {0, 50, 600, 400}, 80);
  const Image decoded = Image::fromJpeg(photo);
  ASSERT_TRUE(decoded);
  // The photo has the size of the captured area in stage units. Its origin is the area's corner,
  // so the point (10, 2) below is (10, 52) on the stage, inside the blue fill.
  EXPECT_EQ(std::pair(decoded.width(), decoded.height()), std::pair(600, 400));
  // JPEG loses a little, so the blue need only be close to 255.
  EXPECT_GT(colorAt(decoded, 10, 2) & 0xFF, 240);

  // Forty bytes are too few for a picture. Unlike a damaged picture file, a damaged photo must not
  // throw: the fill drawn beneath it stays visible.
  const auto cut = std::make_shared<std::vector<std::uint8_t>>(photo->begin(), photo->begin() + 40);
  output.screen.present(
      {command(DrawCommand::Fill{0x123456}, kStageArea), command(DrawCommand::Photo{cut}, kStageArea)});
  EXPECT_EQ(colorAt(output.image, 10, 10), 0x123456);
}

// A damaged picture drawn as nothing would hide a scene or a clue: drawing it stops, naming the file, whether it is
// drawn alone or prepared ahead on the threads beside others.
TEST(Screen, APictureOfTheInstallThatIsCutShortOrCannotBeDecodedStopsTheDrawingNamingIt) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/pictures/";
  std::filesystem::create_directories(path);
  for (const char* name : {"whole.png", "cut.png", "noise.png"}) {
    const Image image(120, 80);
    SDL_FillRect(image.surface(), nullptr, 0xFF336699);
    image.savePng(path + name);
  }
  // A photo of the view: enough detail that its second half holds more than the end of the file.
  Output camera(850, 500);
  const Bytes jpeg =
      camera.screen.capture({command(DrawCommand::Text{markup::parse("一行字"), {.color = 0xFFFFFF}}, {0, 50, 300, 80}),
                             command(DrawCommand::Fill{0x0000FF}, {300, 50, 300, 400})},
                            {0, 50, 600, 400}, 80);
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before the manifest is made from the folder.
  std::ofstream(path + "zeroed.jpg", std::ios::binary).write(reinterpret_cast<const char*>(jpeg->data()), jpeg->size());
  // Has to come before the damage, so that it describes the whole files. The cut file then differs
  // in length, while the other two keep their length and can be found out only by decoding them.
  std::ofstream(folder.path() + "/" + std::string(art::kManifestFile)) << art::manifestOf(folder.path());
  const auto size = std::filesystem::file_size(path + "noise.png");
  std::filesystem::resize_file(path + "cut.png", 50);
  std::ofstream(path + "noise.png", std::ios::binary | std::ios::trunc) << std::string(size, 'x');
  // As a copy that stopped half way leaves it: the whole length, and nothing after the middle.
  std::vector<char> half(jpeg->size() - jpeg->size() / 2, 0);
  // Opening for both reading and writing keeps the contents; for writing alone it would empty the
  // file.
  std::fstream zeroed(path + "zeroed.jpg", std::ios::binary | std::ios::in | std::ios::out);
  zeroed.seekp(static_cast<std::streamoff>(jpeg->size() / 2));
  zeroed.write(half.data(), static_cast<std::streamsize>(half.size()));
  zeroed.close();

  const struct {
    const char* file;
    const char* told;
  } cases[] = {{"cut.png", "cut.png 有 50 字节，应有 "},
               {"noise.png", "noise.png 无法读取。请重新安装游戏。"},
               {"zeroed.jpg", "zeroed.jpg 无法读取。请重新安装游戏。"}};
  for (const auto& [file, told] : cases) {
    for (const bool alone : {true, false}) {
      // A new screen each time, so that no picture or failure is carried over from the case
      // before.
      Output output(850, 500);
      Screen screen(output.renderer.get(), folder.path());
      const std::string damaged = std::string("pictures/") + file;
      DisplayList frame{command(DrawCommand::Picture{damaged}, {0, 0, 60, 40})};
      if (!alone) frame.push_back(command(DrawCommand::Picture{"pictures/whole.png"}, {100, 0, 60, 40}));
      try {
        screen.present(frame);
        ADD_FAILURE() << file << " was drawn";
      } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(path + told)) << (alone ? "alone" : "ahead");
      }
    }
  }
  // Damaged neighbours in the folder do not keep a sound picture from being drawn.
  Output output(850, 500);
  Screen screen(output.renderer.get(), folder.path());
  screen.present({command(DrawCommand::Picture{"pictures/whole.png"}, {0, 0, 60, 40})});
  EXPECT_EQ(colorAt(output.image, 30, 20), 0x336699U);
}

}  // namespace
}  // namespace merrowin::sdl

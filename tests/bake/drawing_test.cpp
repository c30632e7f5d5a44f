/*
 * Bakes small SVG drawings in a studio folder and checks what comes out: the display list, the hit
 * areas and bounds of clips, and the picture files themselves. The last test counts how many
 * symbols are baked again after each change to a source.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "bake/studio.h"
#include "encode.h"
#include "platform/picture_levels.h"

namespace merrowin {
namespace {

using testing::EndsWith;

// `std::get` throws for a command of another kind, so a drawing baked as a fill where a picture is
// expected fails the test.
std::string fileOf(const DrawCommand& command) {
  return std::string(std::get<DrawCommand::Picture>(command.content).file);
}
Color colourOf(const DrawCommand& command) { return std::get<DrawCommand::Fill>(command.content).color; }

/// The top row of a PNG file.
std::vector<bake::Rgba> topRow(const std::filesystem::path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  png_image_begin_read_from_file(&png, file.c_str());
  // The format is set between the two calls: the first reads the header, which gives the size of
  // the buffer, and the second converts the pixels to four bytes each.
  png.format = PNG_FORMAT_RGBA;
  std::vector<bake::Rgba> pixels(std::size_t{png.width} * png.height);
  png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
  // The rows are stored from the top, so the first `width` pixels are the top row.
  pixels.resize(png.width);
  return pixels;
}

TEST(BakedDrawings, SceneryIsOneJpegWithCutOutsAndFillsAboveIt) {
  Studio studio;
  studio.draw("a", R"svg(
    <rect x="-50" width="200" height="100" fill="#345"/><g><circle cx="50" cy="50" r="20" fill="#fff"/></g>
    <circle data-repeat="i=1..2" data-name="b{i}" transform="translate({i*30} 50)" r="5" fill="#fff"/>
    <rect x="10" y="10" width="20" height="5" fill="#f00" opacity=".4"/>)svg");
  studio.open("a");

  const DisplayList list = stage().displayList();
  // The wide rectangle and the plain circle merge into the backdrop; the two named dots and the
  // red bar above them remain on their own.
  ASSERT_EQ(list.size(), 4U);
  EXPECT_THAT(fileOf(list[0]), EndsWith(".jpg"));
  // The rectangle runs from -50 to 150, yet the picture ends at the edges of the drawing.
  EXPECT_EQ(list[0].box, (Rect{0, 0, 100, 100}));
  // The box is in the dot's own coordinates: a radius of 5 around its origin, without the
  // translation.
  EXPECT_EQ(list[1].box, (Rect{-5, -5, 10, 10}));
  EXPECT_EQ(fileOf(list[1]), fileOf(list[2]));
  EXPECT_EQ(colourOf(list[3]), 0xff0000U);
  EXPECT_NEAR(list[3].alpha, 0.4, 0.01);

  const std::vector<bake::Rgba> edge = topRow(studio.path("data/" + fileOf(list[1])));
  // Ten units at two pixels each.
  ASSERT_EQ(edge.size(), 20U);
  // Pixel 4 has its centre 5.5 across and 9.5 up from the middle of the dot, about 11 pixels away
  // with a radius of 10. It is therefore clear, but keeps the dot's white.
  EXPECT_EQ(edge[4], (bake::Rgba{255, 255, 255, 0})) << "a black clear pixel would show as a fringe";
}

TEST(BakedDrawings, ACutOutComesWithHalvedCopiesAndABackdropWithout) {
  Studio studio;
  studio.draw("a", R"svg(
    <rect width="100" height="100" fill="#345"/><rect width="50" height="100" fill="#543"/>
    <g data-name="lamp" data-scale="4"><rect width="100" height="30" fill="#f00" fill-opacity=".5"/><rect x="60" width="40" height="30" fill="#00f"/></g>
    <g data-name="dot"><circle cx="50" cy="50" r="5" fill="#fff"/></g>)svg");
  studio.open("a");

  const DisplayList list = stage().displayList();
  ASSERT_EQ(list.size(), 3U);
  const auto size = [&](const std::string& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    EXPECT_TRUE(png_image_begin_read_from_file(&png, studio.path("data/" + file).c_str())) << file;
    // Reading stops after the header, so the image has to be released by hand; its width and
    // height stay readable.
    png_image_free(&png);
    return std::pair{png.width, png.height};
  };
  const std::string lamp = fileOf(list[1]);
  // With `data-scale` 4 a unit takes four pixels, so 100 by 30 units become 400 by 120. Each level
  // halves that: 200 by 60, 100 by 30, 50 by 15, and there it ends.
  EXPECT_EQ(size(lamp), std::pair(400U, 120U));
  EXPECT_EQ(size(picture_levels::fileOf(lamp, 1)), std::pair(200U, 60U));
  EXPECT_EQ(size(picture_levels::fileOf(lamp, 3)), std::pair(50U, 15U));
  EXPECT_FALSE(std::filesystem::exists(studio.path("data/" + picture_levels::fileOf(lamp, 4))));
  // Half opacity comes out as 128 of 255, and the red stays full in the reduced copy.
  EXPECT_EQ(topRow(studio.path("data/" + picture_levels::fileOf(lamp, 2))).front(), (bake::Rgba{255, 0, 0, 128}));

  EXPECT_FALSE(std::filesystem::exists(studio.path("data/" + picture_levels::fileOf(fileOf(list[0]), 1))));
  EXPECT_FALSE(std::filesystem::exists(studio.path("data/" + picture_levels::fileOf(fileOf(list[2]), 1))))
      << "a dot of 20 pixels is small enough already";
}

TEST(BakedDrawings, TheShapeLeavesOutGlowAndHolesAndTakesInHitAreas) {
  Studio studio;
  studio.draw("kit/props", "<circle id='glow' r='40' fill='#ff0' pointer-events='none'/>");
  studio.draw("a", R"svg(
    <g data-name="ring" transform="translate(50 50)">
      <use href="#glow"/><circle r="15" fill="none" stroke="#000" stroke-width="10"/>
      <rect x="-50" y="-50" width="9" height="9" fill-opacity=".2"/>
      <rect data-hit="" x="40" width="10" height="10" fill="none"/>
    </g>)svg");
  const Clip ring = studio.open("a")["ring"];

  // This point lies 15 from the centre, in the middle of a stroke that covers 10 to 20.
  EXPECT_TRUE(ring.hit({65, 50}));
  // Nothing is painted here; the `data-hit` rectangle from 90 to 100 takes the hit.
  EXPECT_TRUE(ring.hit({95, 55}));
  // The misses are the hole of the ring, the glow 30 from the centre, and the faint corner square.
  for (const Point miss : {Point{50, 50}, Point{80, 50}, Point{4, 4}}) EXPECT_FALSE(ring.hit(miss)) << miss.x;
  // The ring spans 30 to 70 both ways and the hit area reaches 100 across, hence 70 by 40.
  EXPECT_EQ(ring.bounds(), (Rect{30, 30, 70, 40}));
  ASSERT_EQ(stage().displayList().size(), 1U);
  // The picture does include the glow of radius 40, but not the unpainted hit area, which would
  // reach 50.
  EXPECT_EQ(stage().displayList()[0].box.right(), 40);
}

TEST(BakedDrawings, AFilterIsNotCutOffHoweverFarItReaches) {
  Studio studio;
  studio.draw("a", R"svg(
    <filter id="flood" x="-10" y="0" width="21" height="1"><feFlood/></filter>
    <rect data-name="a" width="10" height="10" filter="url(#flood)"/>
    <filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="1"/></filter>
    <g data-name="b"><rect width="8" height="8" transform="scale(6)" filter="url(#blur)"/></g>
    <filter id="shadow" width="3"><feDropShadow dx="15" dy="0" stdDeviation="0"/></filter>
    <rect data-name="c" width="10" height="10" filter="url(#shadow)"/>)svg");
  studio.open("a");

  const DisplayList list = stage().displayList();
  // The region is given in multiples of the box: -10 and 21 times a width of 10.
  EXPECT_EQ(list.at(0).box, (Rect{-100, 0, 210, 10}));
  // A deviation of 1 under a scale of 6 is 6 units, so the blur fades out around -14, long before
  // its region ends at -48.
  EXPECT_NEAR(list.at(1).box.x, -14, 2);
  // The shadow of the 10 wide square is moved by 15 and so ends at 25.
  EXPECT_EQ(list.at(2).box, (Rect{0, 0, 25, 10}));
}

TEST(BakedDrawings, ABrushStrokeSwellsAndACelKeepsItsShadingInside) {
  Studio studio;
  studio.draw("a", R"svg(
    <path data-name="leaf" d="M10 20H90" data-brush="20"/>
    <path data-name="limb" d="M20 50H80" data-brush="20 8" data-cel="2 2"/>
    <g data-name="cel" data-cel=""><rect x="10" y="70" width="20" height="20"/><rect width="99" height="99"/></g>)svg");
  const Clip art = studio.open("a");

  // In the middle the stroke is 20 wide and takes in a point 8 off the line; near its start it is
  // too thin for one 5 off.
  EXPECT_TRUE(art["leaf"].hit({50, 28}));
  EXPECT_FALSE(art["leaf"].hit({14, 25}));
  // The widths 20 and 8 give a radius of 10 at the start and 4 at the end, so the limb runs from
  // 20 - 10 to 80 + 4.
  EXPECT_EQ(art["limb"].bounds(), (Rect{10, 40, 74, 20}));
  // The second rectangle is shading and adds nothing beyond the first.
  EXPECT_EQ(art["cel"].bounds(), (Rect{10, 70, 20, 20}));

  studio.draw("a", R"svg(<path d="M0 0A5 5 0 0 0 9 9" data-brush="2"/>)svg");
  // A brush path with an arc is reported as a mistake, with its file and line.
  EXPECT_THAT(studio.bake().mistakes, testing::ElementsAre(testing::HasSubstr("a.svg:2")));
}

TEST(BakedDrawings, AGroupsClipPathCutsItsPartsWhereItWasDrawn) {
  Studio studio;
  studio.draw("a", R"svg(
    <clipPath id="window"><rect width="50" height="100"/></clipPath>
    <g clip-path="url(#window)"><rect data-name="a" transform="translate(40) scale(2)" width="20" height="5"/></g>)svg");
  // The part covers 40 to 80 across, and the window, which does not move or scale with it, cuts it
  // at 50.
  EXPECT_EQ(studio.open("a")["a"].bounds(), (Rect{40, 0, 10, 10}));
}

TEST(BakedDrawings, IdsAndClassesBelongToTheFileThatUsesThem) {
  Studio studio;
  studio.draw("kit/props", R"svg(
    <style>.trim { fill: url(#paint) }</style>
    <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
    <rect id="crate" class="trim" width="9" height="9"/>)svg");
  studio.draw("a", R"svg(
    <style>g .trim { fill: #0f0 } .trim { fill: url(#paint) }</style>
    <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
    <use data-name="a" href="#crate"/>
    <rect data-name="b" class="trim" width="9" height="9"/>
    <g data-name="c"><rect class="trim" width="9" height="9"/></g>)svg");
  studio.open("a");

  std::vector<Color> colours;
  for (const DrawCommand& command : stage().displayList()) colours.push_back(colourOf(command));
  // The crate keeps the blue of its own file although both files define `trim` and `paint`. The
  // second is red from this file's gradient, and the third green because `g .trim` is the more
  // specific rule, though it comes first.
  EXPECT_THAT(colours, testing::ElementsAre(0x0000ff, 0xff0000, 0x00ff00));
}

TEST(Rebaking, FollowsEverySourceAndNothingElse) {
  Studio studio;
  const auto paint = [&](std::uint32_t argb) {
    bake::writeFile(studio.path("photo.png"), bake::encodePng({{0, 0, 8, 8}, std::vector<std::uint32_t>(64, argb)}));
  };
  const auto colour = [&](const char* symbol) {
    studio.open(symbol);
    return colourOf(stage().displayList().at(0));
  };
  paint(0xff112233);
  studio.draw("kit/props", "<rect id='crate' width='9' height='9' fill='#00f'/>");
  studio.draw("prop", "<use href='#crate'/>");
  studio.draw("photo", "<image width='4' height='4' href='" + studio.path("photo.png").string() + "'/>");
  studio.draw("disc", "<circle cx='9' cy='9' r='9'/>");
  // The prefix takes in `prop` and `photo`. The next bake has `disc` left to do, and the one after
  // it nothing.
  EXPECT_EQ(studio.bake({"p"}).baked, 2U);
  EXPECT_EQ(studio.bake().baked, 1U);
  EXPECT_EQ(studio.bake().baked, 0U);

  paint(0xff445566);
  // The drawing itself is unchanged; the new photo it refers to is enough.
  EXPECT_EQ(studio.bake().baked, 1U);
  EXPECT_EQ(colour("photo"), 0x445566U);
  studio.draw("kit/props", "<rect id='crate' width='9' height='9' fill='red'/>");
  // `prop` follows the shared crate in the same way.
  EXPECT_EQ(colour("prop"), 0xff0000U);

  std::filesystem::remove_all(studio.path("data/pictures"));
  // Of the three symbols `disc` alone has a picture file, the others being plain fills, so it
  // alone is baked again.
  EXPECT_EQ(studio.bake().baked, 1U);
  EXPECT_FALSE(std::filesystem::is_empty(studio.path("data/pictures")));
  std::filesystem::remove(studio.path("assets/disc.svg"));
  studio.bake();
  // Once its source is gone, the next bake removes the picture of `disc` and its entry in the
  // library.
  EXPECT_TRUE(std::filesystem::is_empty(studio.path("data/pictures")));
  EXPECT_THAT(Library(studio.path("data")).names(), testing::ElementsAre("photo", "prop"));
}

}  // namespace
}  // namespace merrowin

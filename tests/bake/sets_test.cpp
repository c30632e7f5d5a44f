#include <gmock/gmock.h>

#include "bake/studio.h"
#include "sets/mesh.h"
#include "sets/studio.h"

namespace merrowin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Seen from 445 cm, the north wall has one view unit to the centimetre, and its middle is the view's.
constexpr const char* kRoom =
    "room 600 500 400\n"
    "light @300,200,300\n"
    "camera 1 north @300,55,200 shift=0\n";

// Holds one assets folder per test and the steps from script text to a built set. Each write()
// goes to the same a.set, so a later script takes the place of the earlier one.
class Sets : public testing::Test {
 protected:
  void write(const std::string& lines) const { bake::writeFile(art.path("assets/sets/a.set"), kRoom + lines); }

  std::unique_ptr<sets::Studio> build(const std::string& lines) const {
    write(lines);
    sets::Library library(art.path("assets"));
    return std::make_unique<sets::Studio>(library, "a");
  }

  // Builds a studio just for this digest, so two results can differ only through the script text.
  // Camera "1" is the one kRoom declares, and a script may declare it again.
  std::uint64_t backdropDigest(const std::string& lines) const {
    const auto studio = build(lines);
    return studio->digest(studio->camera("1"));
  }

  // This is the baking Studio of bake/studio.h, which owns the folder; sets::Studio is another
  // type, made anew by build().
  Studio art;
};

TEST_F(Sets, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tabel 100", "a.set:4: unknown prop 'tabel'"},
      {"box 1 2 3 oke", "a.set:4: unknown material 'oke'"},
      {"box 1 2 #fff", "a.set:4: the height is missing"},
      {"box 1 2 3 #fff trun=4", "a.set:4: unknown option 'trun'"},
      {"box 1 2 3 #fff @w/2,0", "a.set:4: 'w' is not a number"},
      {"box 1 2 3 #fff @nort,5", "a.set:4: unknown place 'nort'"},
      {"text \"open 9", "a.set:4: a quote or a bracket is not closed"},
      {"decal nothing 9", "a.set:4: there is no drawing with the id 'nothing'"},
      {"group\n    spot\n  spot", "a.set:6: the indentation matches no line above"},
      {"prop p\n  p\np", "a.set:5: a prop uses itself without end"},
      {"prop p n=0\n  ball 1/n #fff\np", "a.set:5: division by zero in '1/n'\n  used at "},
      {"camera 2 with=lid", "a.set:4: no tag 'lid'"}};
  for (const auto& [lines, message] : cases) {
    // ThrowsMessage calls the lambda itself and catches what it throws, so the build has to wait
    // inside it.
    const auto attempt = [this, text = lines] { build(text); };
    EXPECT_THAT(attempt, testing::ThrowsMessage<sets::Error>(HasSubstr(message)));
  }
}

// The desk overrides its default width of 100 with 120 and goes to the east wall, x = 600. There
// its width runs along y, hence a y size of 120. The small box is indented under it and so stands
// on its top, at z = 70. Its offset of 40 to the right is measured in the desk's own turned frame
// and comes out as 200 - 40 = 160 in y.
TEST_F(Sets, ThingsStandClearOfTheirWallAndOnTheirParent) {
  const auto studio = build(
      "prop desk w=100 m=#888\n"
      "  box w 60 70 m\n"
      "desk #f00 120 @east,200\n"
      "  box 10 10 10 #fff @40,0\n");
  const auto& pieces = studio->scene().pieces;
  // Pieces follow the order of the script, with the child after its parent, so the last two are
  // the desk and the box.
  const sets::Bounds desk = pieces[pieces.size() - 2].bounds, box = pieces.back().bounds;
  EXPECT_NEAR(desk.high.x, 600, .01);
  EXPECT_NEAR(desk.size().y, 120, .01);
  EXPECT_NEAR(box.low.z, 70, .01);
  EXPECT_NEAR(box.centre().y, 160, .01) << "the right of a desk at the east wall is south";
}

// The digest has to ignore edits that leave the backdrop as it was and react to the rest. A loose
// thing is not part of the backdrop, and neither are tags, spots, unused props or other cameras.
// Several of these edits push the rocks to a later line, so line numbers must not enter the digest
// either.
TEST_F(Sets, OnlyWhatABackdropShowsRepaintsIt) {
  const std::string rocks = "rock 30 20 10 #888 @300,400 scatter=90,90 repeat=3";
  const std::uint64_t plain = backdropDigest(rocks);
  for (const std::string& same : {rocks + " tag=rocks", "prop unused\n  ball 5 #fff\n" + rocks, "spot tag=s\n" + rocks,
                                  "ball 9 #fff @300,300 loose=ball\n" + rocks, rocks + "\ncamera 2 east"})
    EXPECT_EQ(backdropDigest(same), plain) << same;
  // " seed=2" continues the rock line as one more option, while the others start lines of their
  // own. The last one declares camera 1 again, facing another way.
  for (const char* more : {" seed=2", "\nlight @9,9,9", "\nair 2", "\nstroke \"M0 0H9\" @north", "\ncamera 1 east"})
    EXPECT_NE(backdropDigest(rocks + more), plain) << more;
}

// Chest and post are both centred on x = 300, but the post stands at y = 400, between the camera
// and the chest at the north wall. The cut-out must therefore be nearly clear in the middle
// column, 150, and solid at 130, to the left of the post.
TEST_F(Sets, ACutOutOverTheBackdropIsThePictureWithTheThingInIt) {
  const auto studio = build(
      "box 120 40 90 #c33 @north,300 loose=chest\n"
      "box 30 10 200 #33c @300,400\n");
  const sets::Camera& camera = studio->camera("1");
  const sets::Painter painter = studio->painter(camera, 300);
  const sets::Picture backdrop = painter.backdrop(), cut = painter.cutOut({"chest"});
  // The reference is painted in one go from a scene in which the chest counts as shown.
  const sets::Picture whole = studio->painter(sets::showing(studio->scene(), camera, {"chest"}), 300).backdrop();

  EXPECT_LT(cut.region().width(), 150);
  EXPECT_EQ(cut(130, 185).alpha, 1);
  EXPECT_LT(cut(150, 185).alpha, .25) << "the post stands before the chest";
  float error = 0;
  // The cut-out keeps the coordinates of the full picture although its region is smaller, so one
  // x, y addresses all three. Laying it over the backdrop by its alpha should give the reference,
  // and the sum is averaged over the region, leaving room for small differences at edges.
  cut.region().each([&](int x, int y) {
    error += length(mix(backdrop(x, y).color, cut(x, y).color, cut(x, y).alpha) - whole(x, y).color);
  });
  EXPECT_LT(error / static_cast<float>(cut.region().width() * cut.region().height()), .03);
}

TEST_F(Sets, AFigureLiftsASheetAndLeavesItsHem) {
  // The studio is a temporary that dies with the return statement; the lambda returns the bounds
  // by value, so they outlive it.
  const auto bounds = [&](const std::string& more) {
    return build("drape 200 80 70 #ccc @300,250 drop=30" + more + "\n")->scene().pieces.back().bounds;
  };
  const sets::Bounds bare = bounds(""), over = bounds(" figure=24");
  EXPECT_NEAR(over.high.z - bare.high.z, 24, 3) << "the chest lifts it by about the figure's height";
  EXPECT_NEAR(over.low.z, bare.low.z, 1.5) << "it hangs as far down the sides";
  EXPECT_NEAR(over.size().x, bare.size().x, 4);
}

TEST_F(Sets, AFigureTakesUpClothThatWouldHang) {
  // The lowest the cloth reaches past each end and each side, in the middle and at the corners.
  const auto hems = [](float figure) {
    std::array<float, 3> lowest{1e9f, 1e9f, 1e9f};
    // The mesh is centred on the origin and the bed is 200 by 80, so its edges lie at 100 and 40.
    // Points beyond 101 or 41 are therefore cloth that hangs past the edge.
    for (const sets::Triangle& t : sets::mesh::drape({200, 80, 70}, 30, 7, figure)) {
      for (const sets::Vec3& p : t.point) {
        // The three zones cannot overlap: a point at (102, 5) counts for the end, one at (-35, 42)
        // for the side and one at (102, 42) for the corner. Both ends are pooled, and so are both
        // sides and all four corners.
        const bool end = std::abs(p.x) > 101 && std::abs(p.y)<12, side = std::abs(p.y)> 41 && std::abs(p.x + 35) < 10;
        const bool corner = std::abs(p.x) > 101 && std::abs(p.y) > 41;
        const bool at[] = {end, side, corner};
        for (int k = 0; k < 3; ++k)
          if (at[k]) lowest[k] = std::min(lowest[k], p.z);
      }
    }
    return lowest;
  };
  const auto bare = hems(0), over = hems(24);
  EXPECT_GT(over[0] - bare[0], 5) << "the hem rides up at the ends, over head and feet";
  EXPECT_GT(over[1] - bare[1], 4) << "and at the sides of the chest";
  EXPECT_NEAR(over[2], bare[2], 2) << "but not at the corners, which nothing lifts";
}

// At the north wall a centimetre is a view unit, so wall places can be read as picture
// coordinates. The board is 40 wide around x = 190 and covers about 170 to 210, which hides the
// hole at (190, 200) but not at (130, 200). The pin is given as 2 and still comes out at least 24
// wide.
TEST_F(Sets, PartsTakeTheirPlaceAndShapeFromTags) {
  write(
      "hole 100 100 60 back=#000 @north,150,150 tag=duct\n"
      "box 40 8 400 #888 @north,190\n"
      "spot 2 @north,450,200 tag=pin\n");
  art.draw("room", R"svg(<g data-set="a" data-camera="1">
      <g data-name="duct" data-over="duct"/><g data-name="pin" data-over="pin"/>
      <rect data-name="item" data-at="pin" width="10" height="10"/></g>)svg");
  const Clip room = art.open("room");
  EXPECT_TRUE(room.find("duct").hit({130, 200}));
  EXPECT_FALSE(room.find("duct").hit({130, 140}));
  EXPECT_FALSE(room.find("duct").hit({190, 200})) << "a board covers that side";
  EXPECT_GE(room.find("pin").width(), 24);
  EXPECT_NEAR(room.find("item").x(), 450, 1);
  EXPECT_NEAR(room.find("item").y(), 200, 1);

  write("spot @300,20 tag=duct\nspot @north,450,200 tag=pin\n");
  EXPECT_THAT(art.bake().mistakes, ElementsAre(AllOf(HasSubstr("room.svg:3"), HasSubstr("cannot be seen"))));
}

}  // namespace
}  // namespace merrowin

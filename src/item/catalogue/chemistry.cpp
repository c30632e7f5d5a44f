// The beaker and what goes into it. The reactions themselves are combinations.

#include "core/text.h"
#include "item/catalogue/catalogue.h"
#include "item/feedback.h"
#include "miti/greeter.h"
#include "sl/settings.h"

namespace merrowin::items {
namespace {

/// The beaker must be the inspected one of the two.
const Combination kVessel{{kBeaker}, 1};
const Combination kIntoBeaker{{kBeaker}, 2};

// Empty is missing because `addBeaker` treats it apart. A row added here gives the beaker a name,
// a text, an entry in `re_arr` and a permitted state at once.
constexpr std::pair<beaker::Content, const char*> kContents[] = {
    {beaker::Water, "清水"},        {beaker::AceticAnhydride, "醋酸酐"}, {beaker::SulphuricAcid, "浓硫酸"},
    {beaker::DiluteAcid, "稀硫酸"}, {beaker::AceticAcid, "醋酸"},        {beaker::Red, "红色药剂"},
    {beaker::Yellow, "黄色药剂"},   {beaker::Blue, "蓝色药剂"},          {beaker::White, "白色药剂"},
    {beaker::Orange, "橙色药剂"},   {beaker::Purple, "紫色药剂"},        {beaker::Green, "绿色药剂"},
    {beaker::Black, "黑色药剂"},
};

/// Acid brings out the three digits of the code sheet that were live when the game began.
class WoodStrip final : public Changeable {
 public:
  explicit WoodStrip(int index) : Changeable(index) {
    // Groups of three digits follow one another in the string, so a `passwordN` of 2 takes
    // positions 6 to 8, counted from 0. They are kept in `re` and not looked up again.
    re = text::slice(Settings::password36(), Settings::passwordN() * kDigits, kDigits);
    shape.re = Shape::digits(kDigits);
  }

 private:
  static constexpr int kDigits = 3;

  void decorate(const Clip& picture) const override {
    if (zt == reactant::Soaked) picture.field("t").setText(re.text());
  }
};

/// Acid brings out six digits on its back. The picture has a front and a back for each state.
class PlayingCard final : public Item {
 public:
  explicit PlayingCard(int index) : Item(index) {
    std::vector<Shape> digits;
    // `random(n)` gives 0 to n - 1, so the last digit lies between 1 and 4. Digit and shape come
    // from the same bound; if they parted, a drawn card could break its own shape.
    for (const int highest : {6, 6, 6, 6, 5, 4}) {
      re.push(Greeter::random(highest) + 1);
      digits.push_back(Shape::integer(1, highest));
    }
    shape.re = Shape::tuple(std::move(digits));
  }

  // State 1 has its front on frame 1 and its back on 2; state 2 has them on 3 and 4.
  int displayFrame() const override { return 2 * zt - 1; }

  void special(Point at) override {
    const Clip picture = inspectedPicture();
    const bool turned = check && picture.hitBox(at);
    // Which side is up is known only from the picture's frame, so it has to be read before
    // `gotoAndStop`. A call that does not turn the front over, a miss included, ends with the
    // front up.
    const bool toBack = turned && picture.frame() == displayFrame();
    picture.gotoAndStop(displayFrame() + (toBack ? 1 : 0));
    if (toBack && zt == reactant::Soaked) picture.field("t").setText(re.join());
    if (turned) report("翻转扑克牌。", "lock");
    redrawInBar();
  }
};

/// The side that is up is its state, since that is how the puzzles receive it.
class MetalPiece final : public Item {
 public:
  MetalPiece(int index, metal::Side side) : Item(index) {
    // `enter` leaves `zt` alone, so the side chosen here outlasts `add`.
    zt = side;
    re = metal::AsFound;
    shape.re = Shape::integer(metal::AsFound, metal::Etched);
  }

  // The front looks the same whatever `re` says; only the back depends on it, through frame `re +
  // 1`.
  int displayFrame() const override { return zt == metal::Back ? re.integer() + 1 : 1; }

  void special(Point at) override {
    if (check && inspectedPicture().hitBox(at)) {
      zt = zt == metal::Front ? metal::Back : metal::Front;
      report("翻转金属片。", "lock");
    }
    // Runs on a miss too, so the picture also catches up with a state that was changed without a
    // click.
    redraw();
  }
};

void addBeaker(Catalogue& catalogue) {
  Item& vessel = catalogue.add<Changeable>({kBeaker, {"烧杯"}, {"一只空烧杯。"}, Place{62, 2}, kind::kContainer});
  vessel.zuhe = kVessel;
  Value::List states{Value(beaker::Empty)};
  for (const auto& [state, content] : kContents) {
    vessel.name.set(state, std::string("盛有“") + content + "”的烧杯");
    vessel.info.set(state, std::string("一只烧杯，盛有【") + content + "】。");
    vessel.re_arr.at(state) = content;
    states.emplace_back(state);
  }
  // Replaces the range of 1 to 1 that `enter` derived from the row. The shape of `re_arr` must
  // likewise wait for the loop, as it fixes the entries filled in there.
  vessel.shape.zt = Shape::oneOf(std::move(states));
  vessel.shape.re_arr = Shape::exactly(vessel.re_arr);
}

void addMetalPiece(Catalogue& catalogue, int index, metal::Side side, std::optional<Place> place = {}) {
  // The texts are the same twice over because the side is the state, and each state has its own
  // entry.
  const Row row{.index = index,
                .name = {"金属片", "金属片"},
                .info = {"一块金属片。", "一块金属片。"},
                .place = std::move(place),
                .link = kind::kMetalPiece,
                .states = 2};
  catalogue.add<MetalPiece>(row, side).zuhe = kIntoBeaker;
}

}  // namespace

void addChemistry(Catalogue& catalogue) {
  addBeaker(catalogue);
  for (const Row& reagent :
       {Row{kAceticAnhydride, {"醋酸酐"}, {"一瓶【醋酸酐】试剂，需配合【烧杯】使用。"}, {}, kind::kReagent},
        Row{kSulphuricAcid, {"浓硫酸"}, {"一瓶【浓硫酸】试剂，需配合【烧杯】使用。"}, {}, kind::kReagent}}) {
    catalogue.add(reagent).zuhe = kIntoBeaker;
  }

  const Row strip{.index = kWoodStrip,
                  .name = {"木片", "浸泡过【浓硫酸】的木片", "一条木片", "纸条"},
                  .info = {"一条木片。", "一条浸泡过【浓硫酸】的木片。", "【玲珑掰断了木片】", "一张纸条。"},
                  .link = kind::kReactant,
                  .states = 4};
  catalogue.add<WoodStrip>(strip).zuhe = kIntoBeaker;
  const Row card{.index = kPlayingCard,
                 .name = {"扑克牌", "浸泡过【浓硫酸】的扑克牌"},
                 .info = {"一张扑克牌。", "一张浸泡过【浓硫酸】的扑克牌。"},
                 .place = Place{65, 1},
                 .link = kind::kReactant,
                 .states = 2};
  catalogue.add<PlayingCard>(card).zuhe = kIntoBeaker;

  // Only piece 119 starts with its front up, and the first two have no place of their own.
  addMetalPiece(catalogue, 118, metal::Back);
  addMetalPiece(catalogue, 119, metal::Front);
  addMetalPiece(catalogue, 120, metal::Back, Place{65, 2});
  addMetalPiece(catalogue, 121, metal::Back, Place{62, 1});
}

}  // namespace merrowin::items

// Compounding at the laboratory bench.

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/scripts/item_plot.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"

namespace merrowin {
namespace {

using namespace items;

constexpr int kRecipesPerPage = 3;

struct Recipe {
  /// Items that must have been found; of a counted one, a unit in the shown bag.
  std::vector<int> ingredients{};
  bool usesThemUp = false;
  /// What the beaker must hold, and what it holds afterwards.
  std::optional<std::pair<beaker::Content, beaker::Content>> brew{};
  int product = kBeaker;
};

/// In the order of the menu. The styptic and the anaesthetic are no items: they stay in the beaker as they are.
const Recipe kRecipes[] = {
    {.ingredients = {kSalicylicAcid, kAceticAnhydride, kSulphuricAcid}, .usesThemUp = true, .product = kPainkiller},
    {.ingredients = {kSulphuricAcid}, .brew = {{beaker::Water, beaker::DiluteAcid}}},
    {.ingredients = {kAceticAnhydride}, .brew = {{beaker::Water, beaker::AceticAcid}}},
    {.brew = {{beaker::Purple, beaker::Purple}}},
    {.brew = {{beaker::Green, beaker::Empty}}, .product = kAntidote},
    {.brew = {{beaker::Black, beaker::Black}}},
};

/// The names of what is missing, each between 【 and 】.
std::string missingFor(const Recipe& recipe) {
  std::string names;
  for (const int number : recipe.ingredients) {
    const Item& item = Main::item(number);
    if (item.counted() ? item.f_owner(Wpl::now_wpl) == 0 : !item.taken()) names += "【" + item.name[1] + "】";
  }
  if (const Item& vessel = Main::item(kBeaker); recipe.brew && vessel.zt != recipe.brew->first) {
    names += "【" + vessel.re_arr[recipe.brew->first].text() + "】";
  }
  return names;
}

void make(const Recipe& recipe) {
  if (recipe.brew) Main::item(kBeaker).zt = recipe.brew->second;
  if (recipe.usesThemUp) {
    for (const int item : recipe.ingredients) {
      Wpl::DingWei(item);
      Wpl::subItem(item);
    }
  }
  Sounds::f_sound("on");
}

}  // namespace

void _5_ItemPlot::compound() {
  const bool firstPage = index == kFirstRecipes;
  if (select > kRecipesPerPage) return continueWith(firstPage ? kSecondRecipes : kFirstRecipes);

  const Recipe& recipe = kRecipes[(firstPage ? 0 : kRecipesPerPage) + select - 1];
  missing_ = missingFor(recipe);
  if (!missing_.empty()) return continueWith(firstPage ? kFirstRecipeFailed : kSecondRecipeFailed);
  make(recipe);
  now_item = recipe.product;
  continueWith(kCompounded);
}

void _5_ItemPlot::handOverProduct() const {
  Sounds::f_sound("on");
  Wpl::showItem();
  if (Item& product = Main::item(now_item); !product.taken() || product.counted()) {
    product.gt();
  } else {
    Wpl::DingWei(now_item);
  }
}

}  // namespace merrowin

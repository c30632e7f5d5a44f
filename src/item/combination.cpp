// Combining the inspected item with the selected one.

#include <algorithm>

#include "item/feedback.h"
#include "item/item.h"
#include "item/wpl.h"

namespace merrowin {
namespace {

namespace kind = items::kind;
namespace beaker = items::beaker;
namespace metal = items::metal;

bool isAttachment(const Item& item) { return item.zuhe->order == Combination::kAttachment; }
bool fitsMany(const Item& item) { return item.zuhe->results.size() > 1; }

/// The item that two rules agree on, or null.
Item* sharedResult(const Item& inspected, const Item& selected) {
  if (!inspected.zuhe || !selected.zuhe) return nullptr;
  const Combination& first = *inspected.zuhe;
  const Combination& second = *selected.zuhe;
  if (first.order && second.order && *first.order > *second.order) return nullptr;
  if ((isAttachment(inspected) && isAttachment(selected)) || (fitsMany(inspected) && fitsMany(selected)))
    return nullptr;
  const auto result = std::ranges::find_first_of(first.results, second.results);
  return result == first.results.end() ? nullptr : &Main::item(*result);
}

void showRestoreButton(bool show) { Main::MC["ck.fj"].setVisible(show); }

void present(Item& result) {
  // First, since a key takes its name from its badge only when its hook runs.
  Wpl::showInView(result);
  const std::string& own = result.zuheInfo[result.zt];
  items::report(own.empty() ? "得到" + result.highlightedName() + "。" : own, "on");
}

/// Both leave the bag. The result is a third item, or one of the two in its next state.
void assemble(Item& inspected, Item& selected, Item& result) {
  if (&result == &inspected || &result == &selected) {
    ++result.zt;
  } else {
    result.get = 1;
    inspected.get_init(Wpl::now_wpl);
  }
  for (const auto& [part, other] : {std::pair(&inspected, &selected), std::pair(&selected, &inspected)}) {
    if (isAttachment(*part)) result.re = part->index - result.index;
    if (fitsMany(*part)) result.zuheArr = {other->index, part->index};
  }
  Wpl::subItemAtOnce(inspected.index);
  Wpl::subItemAtOnce(selected.index);
  Wpl::addItem(result.index);
  showRestoreButton(!result.zuheArr.empty());
  present(result);
}

int patternAfter(int pattern, int content) {
  if (content == beaker::DiluteAcid) return metal::Etched;
  if (content == beaker::SulphuricAcid && pattern == metal::AsFound) return metal::Blackened;
  if (content == beaker::AceticAcid && pattern == metal::Blackened) return metal::AsFound;
  return pattern;
}

/// Pours the item into the beaker or dips it. Answers whichever of the two changed, or null.
Item* react(Item& vessel, Item& added) {
  if (added.link == kind::kReagent) {
    if (vessel.zt != beaker::Empty) {
      Main::say("烧杯已盛有药剂。");
      return nullptr;
    }
    vessel.zt = added.index == items::kAceticAnhydride ? beaker::AceticAnhydride : beaker::SulphuricAcid;
    return &vessel;
  }
  if (added.link == kind::kReactant && added.zt == items::reactant::Dry && vessel.zt == beaker::SulphuricAcid) {
    added.zt = items::reactant::Soaked;
    return &added;
  }
  if (added.link == kind::kMetalPiece && vessel.zt != beaker::Empty) {
    added.re = patternAfter(added.re.integer(), vessel.zt);
    added.zt = metal::Back;
    added.name.set(metal::Back, "浸泡过【" + vessel.re_arr[vessel.zt].text() + "】的" + added.name[metal::Front]);
    return &added;
  }
  return nullptr;
}

/// Both stay in the bag.
void useVessel(Item& vessel, Item& added) {
  Item* changed = react(vessel, added);
  if (!changed) return;
  showRestoreButton(changed == &vessel);
  present(*changed);
  Wpl::DingWei(changed->index);
  Wpl::sub_now_item();
}

}  // namespace

bool Item::canZuhe() const {
  constexpr int kLastMansion = 48;
  const auto [key, bow] = std::minmax(index, Wpl::now_item);
  return key >= items::kFirstCombinedKey && key <= items::kCardKeyA && bow >= items::kFirstBadge && bow <= kLastMansion;
}

void Item::f_zuhe() {
  Item* other = Wpl::selected();
  Item* result = other && other != this ? sharedResult(*this, *other) : nullptr;
  if (!result) return;
  if (result->link != kind::kContainer) {
    assemble(*this, *other, *result);
  } else if (result == this) {
    useVessel(*this, *other);
  }
}

}  // namespace merrowin

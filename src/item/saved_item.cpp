/*
 * Translates between items and the lists of a saved game through a table of plain functions: for
 * each list one reads an item's entry, one gives the shape it may have and one writes it back. The
 * writers convert and index without checks, so an entry has to pass its shape first. Shapes are
 * built per item because several limits depend on it, such as whether it is counted.
 */
#include "item/saved_item.h"

#include <array>

#include "item/item.h"
#include "item/wpl.h"

namespace merrowin {
namespace {

constexpr int kMostStates = 32;
constexpr int kLongestText = 200;
constexpr int kMostUnits = 100'000;

// The member is a template argument, so each use is a plain function that fits the `read` pointer
// of the table.
template <auto Member>
Value read(const Item& item) {
  return item.*Member;
}

// The lambdas capture nothing, as `Member` is a template argument, and so convert to function
// pointers. Entry 0 counts towards the length, which leaves 31 of the 32 entries for texts.
template <Texts Item::*Member>
SavedItemField texts(std::string_view key) {
  return {key, [](const Item& item) { return (item.*Member).toValue(); },
          [](const Item&) { return Shape::list(0, kMostStates, Shape::none() | Shape::text(kLongestText)); },
          [](Item& item, const Value& list) { item.*Member = Texts::fromValue(list); }};
}

/// A list of the record in which this chapter keeps nothing.
SavedItemField unused(std::string_view key) {
  return {key, [](const Item&) { return Value::emptyList(); }, [](const Item&) { return Shape::emptyList(); },
          [](Item&, const Value&) {}};
}

// A unit without an owner is negative in the item and none in the record: {3, -1} is saved as [3,
// none].
Value readOwners(const Item& item) {
  Value owners = Value::emptyList();
  for (const int character : item.owner) owners.push(character < 0 ? Value() : Value(character));
  return owners;
}

// For an item that is not counted the longest list has length 0, so only an empty one fits.
Shape ownersShape(const Item& item) {
  return Shape::list(0, item.counted() ? kMostUnits : 0, Shape::none() | Shape::integer(0, Wpl::kBags - 1));
}

void writeOwners(Item& item, const Value& owners) {
  item.owner.clear();
  for (const Value& character : owners.list()) item.owner.push_back(character.isNone() ? -1 : character.integer());
}

// The shape of `i_link` is exactly this value, so an entry with a link other than the item's
// present one does not fit.
Value readLink(const Item& item) { return item.link.empty() ? Value() : Value(item.link); }

// A need below `kEmptyHand` has no state and is saved as its number alone; tool 12 in state 2
// becomes [12, 2].
Value readNeed(const Item& item) {
  const Need& need = item.getNeedOther;
  return need.item < Need::kEmptyHand ? Value{need.item} : Value{need.item, need.state};
}

Shape needShape(const Item&) {
  return Shape::tuple({Shape::integer(-kMostStates, Need::kNeverByClick)}) |
         Shape::tuple({Shape::integer(Need::kEmptyHand, Item::kCount - 1), Shape::integer(1, kMostStates)});
}

// An entry of one number sets the state to 1, the lowest that `needShape` allows.
void writeNeed(Item& item, const Value& need) {
  item.getNeedOther = {need[0].integer(), need.size() > 1 ? need[1].integer() : 1};
}

/// Only a combined key has parts: two zeros before it is first made, and none once it was taken apart.
Shape partsShape(const Item& item) {
  if (!items::isCombinedKey(item.index)) return Shape::emptyList();
  // The first part follows from the key's own index, so only the badge can vary.
  return Shape::emptyList() | Shape::exactly({0, 0}) |
         Shape::tuple(
             {Shape::exactly(items::kPlainTooth + item.index), Shape::integer(items::kFirstBadge, items::kLastBadge)});
}

}  // namespace

std::span<const SavedItemField> savedItemFields() {
  // Static, because the returned span points into it.
  static const std::array<SavedItemField, 14> fields{{
      {"i_get", read<&Item::get>, [](const Item&) { return Shape::integer(0, 1); },
       [](Item& item, const Value& value) { item.get = value.integer(); }},
      {"i_owner", readOwners, ownersShape, writeOwners},
      {"i_hide", read<&Item::hide>, [](const Item&) { return Shape::boolean(); },
       [](Item& item, const Value& value) { item.hide = value.truthy(); }},
      {"i_zt", read<&Item::zt>, [](const Item& item) { return item.savedShape().zt; },
       [](Item& item, const Value& value) { item.zt = value.integer(); }},
      {"i_link", readLink, [](const Item& item) { return Shape::exactly(readLink(item)); },
       [](Item& item, const Value& value) { item.link = value.text(); }},
      {"i_chance", read<&Item::chance>, [](const Item&) { return Shape::integer(Item::Kept, Item::Lasting); },
       [](Item& item, const Value& value) { item.chance = value.integer(); }},
      unused("i_path"),
      texts<&Item::name>("i_name"),
      texts<&Item::info>("i_info"),
      unused("i_mix"),
      {"i_getNeedOther", readNeed, needShape, writeNeed},
      {"i_re", read<&Item::re>, [](const Item& item) { return item.savedShape().re; },
       [](Item& item, const Value& value) { item.re = value; }},
      {"i_re_arr", read<&Item::re_arr>, [](const Item& item) { return item.savedShape().re_arr; },
       [](Item& item, const Value& value) { item.re_arr = value; }},
      {"i_zuheArr", [](const Item& item) { return Value::listOf(item.zuheArr); }, partsShape,
       [](Item& item, const Value& value) { item.zuheArr = value.integers(); }},
  }};
  return fields;
}

}  // namespace merrowin

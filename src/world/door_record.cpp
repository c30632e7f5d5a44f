/*
 * Packs a door into a saved list of 0, 2, 6 or 7 fields, by whether it exists, leads somewhere and
 * fades to other than black.
 */
#include "world/door_record.h"

#include <string>

#include "item/item.h"

namespace merrowin {

Value DoorKey::saved() const {
  // This asks whether there is an item, not whether its number is 0: door 211's key 0 is saved as
  // 0, not as the empty text.
  if (!item) return "";
  return once ? Value(std::to_string(*item)) : Value(*item);
}

DoorKey DoorKey::fromSaved(const Value& saved) {
  if (saved.text().empty()) return {};
  return {saved.integer(), saved.isText()};
}

Shape DoorKey::savedShape() {
  const Shape cardAsText = Shape::digits(2).where([](const Value& key) { return fromSaved(key).isCard(); });
  return Shape::exactly("") | Shape::integer(0, Item::kCount - 1) | cardAsText;
}

Value DoorRecord::saved() const {
  if (!exists()) return Value::emptyList();
  if (!to) return {static_cast<int>(state), key.saved()};
  Value fields{
      static_cast<int>(state), key.saved(), to->floor, to->room, to->cam, std::to_string(static_cast<int>(kind))};
  if (fade != Fade::Black) fields.push(static_cast<int>(fade));
  return fields;
}

Shape DoorRecord::stateShape() {
  // -1, 15 to 19, 21 and 22 are no states to restore.
  return Shape::integer(static_cast<int>(DoorState::Locked), static_cast<int>(DoorState::HotHandle)) |
         Shape::oneOf({static_cast<int>(DoorState::CannotOpen), static_cast<int>(DoorState::LockFault)});
}

}  // namespace merrowin

#pragma once

#include "item/ids.h"
#include "item/item.h"

/// The faces that a metal plate shows once it is put somewhere, which are also the frames of its place.
namespace merrowin::plates {

constexpr int kSign = 1;
constexpr int kSpine = 2;
constexpr int kBlackened = 3;
/// Dilute acid gives each of the four plates a colour of its own, from this face on.
constexpr int kFirstColour = 4;
constexpr int kFaces = 7;

inline int faceShownBy(const Item& plate) {
  if (plate.zt == items::metal::Front) return kSign;
  if (plate.re == items::metal::Etched) return kFirstColour + plate.index - items::kFirstMetalPiece;
  return plate.re == items::metal::Blackened ? kBlackened : kSpine;
}

}  // namespace merrowin::plates

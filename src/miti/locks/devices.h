#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "miti/miti.h"

/// Locks that nothing outside knows by their class. Each maker takes the number of one of its family.
namespace merrowin {

std::unique_ptr<Miti> makeSliderLock(int index);
std::unique_ptr<Miti> makeWheelLock(int index);
std::unique_ptr<Miti> makeLetterWheels(int index);
std::unique_ptr<Miti> makeLampGrid(int index);
std::unique_ptr<Miti> makeSwitchRow(int index);
std::unique_ptr<Miti> makePressCounter(int index);
std::unique_ptr<Miti> makeOrderLock(int index);
std::unique_ptr<Miti> makeKeyboardLock(int index);
std::unique_ptr<Miti> makeKnockWall(int index);
std::unique_ptr<Miti> makeItemSlots(int index);

/// Like `firstHit`, for parts that answer anywhere within their bounds: lamps, switches and tiles that are easy to hit.
std::optional<int> firstHitBox(const Clip& holder, std::string_view prefix, int count, Point at);

}  // namespace merrowin

#pragma once

#include <string_view>

#include "item/wpl.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"

namespace merrowin::items {

constexpr std::string_view kBagFull = "物品栏已满。";

/// Shows markup in the message line and plays an effect.
inline void report(std::string_view message, std::string_view sound) {
  Main::say(message);
  Sounds::f_sound(sound);
}

/// A bag without room says so. The selection is dropped with it, so that nothing later in the release speaks over it.
inline void refuseForFullBag() {
  Wpl::sub_now_item();
  report(kBagFull, "lock");
}

}  // namespace merrowin::items

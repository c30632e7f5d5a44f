/*
 * Joins the time door's entries into one text, and knows a birthday by an exact match of that
 * text.
 */
#include "world/dates.h"

#include <algorithm>

#include "miti/miti.h"
#include "shell/main_screen.h"

namespace merrowin::dates {

std::string dialled() {
  constexpr int kTimeDoor = 52;
  return Main::miti(kTimeDoor).re.join();
}

bool isBirthday(std::string_view date) { return std::ranges::find(kBirthdays, date) != kBirthdays.end(); }

}  // namespace merrowin::dates

#pragma once

#include <string>
#include <string_view>

#include "core/record.h"

namespace merrowin::sdl {

/// One JSON object with the keys in the record's order. A byte string is written `{"base64": "..."}`.
std::string toJson(const Record& record);

/// Throws `std::runtime_error` for any other text, and for one that is deeper or larger than any record of ours.
Record fromJson(std::string_view text);

}  // namespace merrowin::sdl

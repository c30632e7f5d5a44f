#pragma once

#include <string>
#include <string_view>

#include "core/record.h"

namespace merrowin::sdl {

/// Byte strings with the text that stands for them. Holding the bytes keeps any other from taking their address.
using CodedBytes = std::vector<std::pair<Bytes, std::string>>;

/// One JSON object with the keys in the record's order. A byte string is written `{"base64": "..."}`. With `coded`,
/// byte strings found there are not coded again, and it is left holding those of this record.
std::string toJson(const Record& record, CodedBytes* coded = nullptr);

/// Throws `std::runtime_error` for any other text, and for one that is deeper or larger than any record of ours.
Record fromJson(std::string_view text);

}  // namespace merrowin::sdl

#pragma once

#include <string>
#include <string_view>

namespace merrowin::sdl {

/// In lowercase hexadecimal.
std::string md5(std::string_view text);

}  // namespace merrowin::sdl

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// What the repeats around an element have bound: "i", "c#", "p.0".
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{...}` by a variable's word or by the value of the arithmetic. Throws `BadValue`.
std::string fillIn(std::string_view text, const Variables& variables);

}  // namespace bake

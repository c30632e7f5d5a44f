#pragma once

#include <memory>
#include <vector>

namespace merrowin {

class Miti;

/// Appends the puzzles of a new game in the order of their numbers, so that each can read those before it.
void makePuzzles(std::vector<std::unique_ptr<Miti>>& registry);

}  // namespace merrowin

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

/// A Latin square found by a seeded search, so that the same seed always gives the same square.
class LatinSquares {
 public:
  /// Every installation's code sheet comes from this seed; changing it changes the answers of saved games.
  static constexpr std::uint32_t kDefaultSeed = 20'350'914;

  explicit LatinSquares(int size = 8, std::uint32_t seed = kDefaultSeed);

  /// The rows, one after another, or "Bad Size" for a side outside 1 to 9.
  std::string toString() const;

 private:
  bool create(int i, int j);
  bool check(int symbol, int i, int j) const;
  /// The minimal standard generator of Park and Miller.
  double draw();

  int size;
  std::vector<int> mst;
  std::vector<std::vector<int>> square;
  std::uint32_t rdm;
};

}  // namespace merrowin

/*
 * Fills a square by backtracking, column by column from the top, with candidates drawn from a
 * seeded generator. The constructor runs the whole search, and toString() then reads the result.
 */
#include "miti/latin_squares.h"

#include "miti/greeter.h"

namespace merrowin {
namespace {

// Up to 9, each symbol is one digit, so toString() needs no separators.
constexpr int kLargestSize = 9;

}  // namespace

LatinSquares::LatinSquares(int size, std::uint32_t seed) : size(size), rdm(seed) {
  // The square stays empty here, which toString() reports as a bad size.
  if (size < 1 || size > kLargestSize) return;
  mst = Greeter::range(1, size + 1);
  square.assign(mst.size(), std::vector<int>(mst.size()));
  create(0, 0);
}

std::string LatinSquares::toString() const {
  if (square.empty()) return "Bad Size";
  std::string digits;
  for (const auto& row : square) {
    for (const int cell : row) digits += std::to_string(cell);
  }
  return digits;
}

bool LatinSquares::create(int i, int j) {
  std::vector<int> candidates = mst;
  while (true) {
    // The draw comes before the test for an empty list: the sheet depends on the exact run of draws.
    const auto position = static_cast<std::size_t>(draw() * static_cast<double>(candidates.size()));
    // With no candidates left the position is 0, which is not below the size 0, so this also ends
    // a failed cell and sends the search back to the one before.
    if (position >= candidates.size()) return false;
    const int symbol = candidates[position];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(position));
    if (check(symbol, i, j)) continue;

    square[i][j] = symbol;
    const bool columnFull = i + 1 == size;
    if (columnFull && j + 1 == size) return true;
    if (columnFull ? create(0, j + 1) : create(i + 1, j)) return true;
  }
}

bool LatinSquares::check(int symbol, int i, int j) const {
  for (int row = 0; row <= i; ++row) {
    if (square[row][j] == symbol) return true;
  }
  for (int column = 0; column <= j; ++column) {
    if (square[i][column] == symbol) return true;
  }
  return false;
}

double LatinSquares::draw() {
  constexpr std::uint64_t kModulus = 2'147'483'647;
  // The product needs 64 bits, as it can far exceed 32. A seed of 0 would stay 0 for ever.
  rdm = static_cast<std::uint32_t>(rdm * std::uint64_t{16'807} % kModulus);
  return static_cast<double>(rdm) / kModulus + 2.33e-10;
}

}  // namespace merrowin

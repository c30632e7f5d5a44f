/*
 * Checks the shuffles and conversions of Greeter and the sheet that LatinSquares writes. Random
 * results are judged by counts or by many repeated draws, the rest by exact values.
 */
#include "miti/greeter.h"

#include <gmock/gmock.h>

#include "miti/latin_squares.h"
#include "stage/library.h"
#include "stage/stage.h"
#include "support/base/fake_platform.h"

namespace merrowin {
namespace {

class GreeterTest : public testing::Test {
  FakePlatform platform_;
  Library library_;
  Stage stage_{platform_, library_};
};

TEST_F(GreeterTest, EveryOrderHasTheSameChance) {
  std::map<std::vector<int>, int> counts;
  for (int i = 0; i < 6000; ++i) ++counts[Greeter::generatePermutation(1, 4)];
  EXPECT_EQ(counts.size(), 6);
  // Six orders come from the three numbers 1 to 3, so each is due about 1000 times; 120 is roughly
  // four standard deviations.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 120);
}

TEST_F(GreeterTest, DifferingDrawsDifferWhereTheyCanAndEndWhereTheyCannot) {
  const std::vector pair{0, 1};
  // A plain shuffle of two would repeat the order half the time, so fifty rounds expose it.
  for (int i = 0; i < 50; ++i) {
    EXPECT_NE(Greeter::rndDiffOrder(pair), pair);
    EXPECT_NE(Greeter::rndDiffArray(pair, {1, 1}), (std::vector{1, 1}));
  }
  // Equal elements have no other order, and the draw must still end.
  EXPECT_EQ(Greeter::rndDiffOrder(std::vector{7, 7}), (std::vector{7, 7}));
  EXPECT_EQ(Greeter::rndOrderRangeSort(Greeter::range(6), 10), Greeter::range(6));
}

TEST_F(GreeterTest, Conversions) {
  EXPECT_EQ(Greeter::arrSort(Value::List{10, 9, 100}), (Value::List{9, 10, 100}));
  // With text in the list the order is that of text, so "100" comes before 9.
  EXPECT_EQ(Greeter::arrSort(Value::List{"10", 9, "100"}), (Value::List{"10", "100", 9}));
  EXPECT_FALSE(Greeter::diffOrder({1, 2}, {"1", "2"}));
  EXPECT_THAT(Greeter::rndToStr(100), testing::MatchesRegex("0[0-9][0-9]"));
  // The leading 1 of these 33 digits stands for 2^32 and drops out, leaving 101.
  EXPECT_EQ(Greeter::binaryToDecimal("1" + std::string(29, '0') + "101"), 5);
  EXPECT_EQ(Greeter::decimalToBinary(6), "110");
  EXPECT_EQ(Greeter::decimalToBinary(-1), "");
  EXPECT_EQ(Greeter::digest("bc", "a"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(LatinSquares, TheCodeSheetIsALatinSquare) {
  const std::string sheet = LatinSquares(6).toString();
  ASSERT_EQ(sheet.size(), 36);
  for (std::size_t i = 0; i < 6; ++i) {
    std::string column;
    // Rows lie one after another, so column i takes every sixth character from i.
    for (std::size_t j = 0; j < 6; ++j) column += sheet[6 * j + i];
    EXPECT_TRUE(std::ranges::is_permutation(sheet.substr(6 * i, 6), std::string("123456"))) << sheet;
    EXPECT_TRUE(std::ranges::is_permutation(column, std::string("123456"))) << sheet;
  }
  EXPECT_EQ(LatinSquares(10).toString(), "Bad Size");
}

}  // namespace
}  // namespace merrowin

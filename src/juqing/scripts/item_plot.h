#pragma once

#include <array>

#include "juqing/plot.h"
#include "stage/listener.h"

namespace merrowin {

/// The short scenes in which the party uses its supplies and the body takes its toll: food, medicine, the coins'
/// divination, the forced rest, and compounding at the laboratory bench.
class _5_ItemPlot final : public Plot {
 public:
  enum Scene {
    kWhoEats = 1,
    kEating = 2,
    kWhoTakesMedicine = 3,
    kTakingMedicine = 4,
    kBench = 5,
    kRest = 6,
    kFirstRecipes = 7,
    kFirstRecipeFailed = 8,
    kCompounded = 9,
    kSecondRecipes = 10,
    kSecondRecipeFailed = 11,
    kCoinsReady = 12,
    kCoinsThrown = 13,
    kCoinRules = 14,
    kFoodFound = 31,
  };

  _5_ItemPlot();

  /// Restores a character's stamina by one meal, and answers the gain.
  static double rePower(int character);

 private:
  static constexpr int kCoins = 3;

  void trigger(Point at) override;
  void build(int scene) override;
  void branch() override;
  void setValue(int argument) override;
  bool choiceCancels() const override { return true; }

  void startUse();
  /// A choice among the party.
  Entry setSelect();
  int chosen() const { return arr.at(select - 1); }
  void writeMeal();
  void writeMedicine();
  void writeRest();
  void eat();
  void takeMedicine();
  void restParty();

  void throwCoins();
  void watchCoins();

  void compound();
  void handOverProduct() const;

  /// The characters on offer, in the order of the choice lines.
  std::vector<int> arr;
  /// Who must rest.
  int js = -1;
  /// What is being compounded, or what is missing for it.
  int now_item = -1;
  std::string missing_;
  /// The coins of the last throw: 3 for the inscribed side, 2 for the blank one.
  std::array<int, kCoins> bu{};
  Listener coinWatcher_;
};

}  // namespace merrowin

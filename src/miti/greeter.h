#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace merrowin {

/// The draws and small conversions that puzzles make their answers with. All chance comes from the platform.
class Greeter {
 public:
  /// 0 to n - 1.
  static int random(int n);
  /// In [0, 1).
  static double randomReal();
  /// a to b - 1.
  static int randomRange(int a, int b) { return random(b - a) + a; }
  static int digits(int n);
  /// A draw, padded with zeros to the length of its upper bound.
  static std::string rndToStr(int n) { return rndToStrRange(0, n); }
  static std::string rndToStrRange(int a, int b);

  /// 0 to 9; 0 to end - 1; first to end - 1.
  static std::vector<int> range(int end = 10) { return range(0, end); }
  static std::vector<int> range(int first, int end);
  static std::vector<int> generatePermutation(int first, int end) { return rndOrder(range(first, end)); }

  template <class T>
  static std::vector<T> rndOrder(std::vector<T> pool) {
    std::vector<T> shuffled;
    while (!pool.empty()) {
      const auto drawn = pool.begin() + random(static_cast<int>(pool.size()));
      shuffled.push_back(std::move(*drawn));
      pool.erase(drawn);
    }
    return shuffled;
  }

  /// Whether two lists differ anywhere. A number equals the text that spells it.
  static bool diffOrder(const Value& a, const Value& b);

  /// Any order but the given one, where there is another.
  template <class T>
  static std::vector<T> rndDiffOrder(const std::vector<T>& pool) {
    if (allEqual(pool)) return pool;
    while (true) {
      if (auto shuffled = rndOrder(pool); shuffled != pool) return shuffled;
    }
  }

  /// `count` different entries in random order.
  template <class T>
  static std::vector<T> rndOrderRange(const std::vector<T>& pool, int count) {
    auto shuffled = rndOrder(pool);
    shuffled.resize(std::min(shuffled.size(), static_cast<std::size_t>(std::max(count, 0))));
    return shuffled;
  }

  template <class T>
  static std::vector<T> arrSort(std::vector<T> list) {
    std::sort(list.begin(), list.end());
    return list;
  }
  /// By number when all entries are numbers, otherwise by text.
  static Value::List arrSort(Value::List list);

  template <class T>
  static std::vector<T> rndOrderRangeSort(const std::vector<T>& pool, int count) {
    return arrSort(rndOrderRange(pool, count));
  }

  /// From an empty pool, `T()`.
  template <class T>
  static T rndSelect(const std::vector<T>& pool) {
    return pool.empty() ? T() : pool[static_cast<std::size_t>(random(static_cast<int>(pool.size())))];
  }

  /// `count` draws with repetition.
  template <class T>
  static std::vector<T> rndArray(const std::vector<T>& pool, int count) {
    std::vector<T> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(rndSelect(pool));
    return drawn;
  }

  /// As many draws as `other` has entries, and not the same ones, where the pool allows that.
  template <class T>
  static std::vector<T> rndDiffArray(const std::vector<T>& pool, const std::vector<T>& other) {
    while (true) {
      auto drawn = rndArray(pool, static_cast<int>(other.size()));
      if (drawn != other || other.empty() || allEqual(pool)) return drawn;
    }
  }

  static int binaryToDecimal(std::string_view text);
  static std::string decimalToBinary(int n);
  static Value clone(const Value& value) { return value; }
  static std::string digest(const Value& value, std::string_view salt = "");

 private:
  template <class T>
  static bool allEqual(const std::vector<T>& list) {
    return std::all_of(list.begin(), list.end(), [&](const T& entry) { return entry == list.front(); });
  }
};

}  // namespace merrowin

#pragma once

#include <optional>

#include "miti/miti.h"

namespace merrowin {

/// The talismans on the doors underground. Each area's bear its own inscription.
class _11_Nayin_zf final : public Miti {
 public:
  _11_Nayin_zf() : Miti(11) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override;
  void solve(Point at) override;
};

/// A table of the Morse code.
class _93_MorseCode final : public Miti {
 public:
  _93_MorseCode() : Miti(93) {}

  SavedShape savedShape() const override { return {}; }
  void showMiti() override {}
  void solve(Point at) override;
};

/// The disc of the 64 hexagrams. `re` is the current one, and `re_arr` marks the cells by their numbers.
class _94_64Gua final : public Miti {
 public:
  static constexpr int kIndex = 94;
  static constexpr int kHexagrams = 64;
  enum State { Shut = 0, Open = 2 };
  enum Cell { Plain, Current, Marked };

  _94_64Gua();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;

  /// From 1, in King Wen's order.
  int current() const { return re.integer(); }
  static std::string gua(int number);

 private:
  void draw(const Clip& disc) const;
};

/// Six writers' portraits, one of which hides three signs. `re` is those signs, `re_arr` the order on the wall.
class _100_Writer final : public Miti {
 public:
  static constexpr int kIndex = 100;
  enum State { Hidden, Revealed };

  _100_Writer();

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  bool ff_re() override;

  std::string code() const { return re.text(); }
  bool revealed() const { return zt == Revealed; }

 private:
  void choose(Point at);

  /// The portrait in the close-up, or after the last of them the page of hints.
  std::optional<int> select;
};

}  // namespace merrowin

#pragma once

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/text_layout.h"
#include "stage/clip.h"
#include "support/player.h"

/// Lays texts out by the real text layout in the fields that show them.
namespace merrowin::writing {

/// The widest names that a player can type, for every field that shows one.
inline constexpr std::array<const char*, 3> kWidestNames{
    "魑魅魍魉魑魅魍魉魑魅", "WWWWWWWWWW",
    "🇨🇳👨‍👩‍👧👋🏽🇨🇳👨‍👩‍👧👋🏽🇨🇳👨‍👩‍👧👋🏽😀"};

/// Why the text does not stay in its field's box, or nothing when it does.
std::optional<std::string> overflow(const TextField& field, const std::string& html, sdl::Fonts& fonts);

class Fit : public testing::Test {
 protected:
  /// Lays the text out in the field and keeps it as a failure if it does not fit.
  void check(const TextField& field, const std::string& html, const std::string& where);
  void checkPlain(const TextField& field, const std::string& text, const std::string& where);
  /// Every text field that can be seen in the part, with what it shows now.
  void checkShown(const Clip& part, const std::string& where);

  void TearDown() override;

  Player player;
  sdl::Fonts fonts_;
  /// By the field and the text, so that a text shown in many places is told once for each field.
  std::map<std::pair<std::string, std::string>, std::string> failures_;
};

}  // namespace merrowin::writing

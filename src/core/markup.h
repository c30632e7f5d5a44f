#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"

/// The subset of HTML that shown texts use: `<font color size>`, `<b>`, `<br>`, line feeds and the entities for
/// `<`, `>`, `&` and quotes. Whatever else looks like a tag is shown as it stands.
namespace merrowin::markup {

/// A stretch of text in one style. What is not set comes from the field.
struct Run {
  std::string text;
  std::optional<Color> color{};
  std::optional<double> size{};
  bool bold = false;

  bool operator==(const Run&) const = default;
};

std::vector<Run> parse(std::string_view html);
/// The characters that are shown.
std::string plain(std::string_view html);
/// Markup for the first `count` shown characters, each in its own style: what a typewriter has typed so far.
std::string left(std::string_view html, int count);

/// Markup that shows the text literally. Whatever the player typed passes through this.
std::string escape(std::string_view text);
std::string colored(std::string_view html, Color color);
/// The game's way to point something out: green, between 【 and 】.
std::string highlighted(std::string_view html);

}  // namespace merrowin::markup

#include "writing/fit.h"

#include "core/markup.h"
#include "stage/node.h"

namespace merrowin::writing {
namespace {

/// Leaves a little for rounding.
constexpr double kSlack = 0.5;
/// A field may shrink a long text a little to keep it in, but not so far that it reads as small print.
constexpr double kLeastShrink = 0.8;

}  // namespace

std::optional<std::string> overflow(const TextField& field, const std::string& html, sdl::Fonts& fonts) {
  const auto& state = std::get<Node::Field>(field.node()->content);
  const Rect& box = state.box;
  const sdl::TextLayout layout = sdl::layOut({markup::parse(html), state.style}, box, fonts);
  if (layout.shrink < kLeastShrink) return "shrinks to " + std::to_string(layout.shrink) + " of its size";
  if (layout.box.height > box.height + kSlack) {
    return "grows from " + std::to_string(box.height) + " to " + std::to_string(layout.box.height) + " units";
  }
  for (const auto& letter : layout.letters) {
    if (letter.character.front() <= U' ') continue;
    if (letter.pen.x + letter.advance > box.right() + kSlack) return "runs out to the right";
    // A Chinese character stands 0.86 of its size above its baseline and 0.14 below it.
    if (letter.pen.y + 0.14 * letter.size > box.bottom() + kSlack || letter.pen.y - 0.86 * letter.size < box.y - kSlack)
      return "runs out of the top or the bottom";
  }
  return std::nullopt;
}

void Fit::check(const TextField& field, const std::string& html, const std::string& where) {
  ASSERT_TRUE(field) << where;
  if (const auto why = overflow(field, html, fonts_)) failures_[{field.path(), html}] = where + " " + *why;
}

void Fit::checkPlain(const TextField& field, const std::string& text, const std::string& where) {
  check(field, markup::escape(text), where);
}

void Fit::checkShown(const Clip& part, const std::string& where) {
  ASSERT_TRUE(Player::shown(part)) << where;
  for (const Clip& child : part.children()) {
    if (!Player::shown(child)) continue;
    if (const TextField field(child); field) {
      if (!field.empty()) check(field, field.html(), where + " " + field.path());
    } else {
      checkShown(child, where);
    }
  }
}

void Fit::TearDown() {
  for (const auto& [shown, why] : failures_) ADD_FAILURE() << why << ":\n  " << shown.second;
}

}  // namespace merrowin::writing

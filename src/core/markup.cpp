/*
 * Reads the small markup language into styled runs and writes such runs back as markup. The parser
 * consumes its input from the front, trying a tag, then an entity, then a single byte, and keeps a
 * stack of open styles whose top gives the look of added bytes. Plain text and the typewriter cut
 * both work on the parsed runs, so tags do not count as characters there. Writing closes the tags
 * around each run, so a cut leaves none open.
 */
#include "core/markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "core/text.h"

namespace merrowin::markup {
namespace {

constexpr Color kHighlight = 0x00FF00;

struct Entity {
  std::string_view name;
  char character;
};
constexpr std::array<Entity, 5> kEntities{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}}};

/// The number in a tag's `name='12'` or `name="#00ff00"`.
std::optional<unsigned> attribute(std::string_view tag, std::string_view nameAndSign, int base) {
  const auto found = tag.find(nameAndSign);
  if (found == std::string_view::npos) return std::nullopt;
  // Skips quotes and '#'. When nothing follows, the start is the end of the tag, and the
  // conversion fails on an empty range. Reading stops at the first sign that is no digit, so
  // color='#00ff00' in base 16 gives 0x00FF00.
  const auto start = std::min(tag.find_first_not_of("'\"#", found + nameAndSign.size()), tag.size());
  unsigned value = 0;
  if (std::from_chars(tag.data() + start, tag.data() + tag.size(), value, base).ec != std::errc()) return std::nullopt;
  return value;
}

class Parser {
 public:
  explicit Parser(std::string_view html) : rest_(html) {}

  std::vector<Run> parse() {
    while (!rest_.empty()) {
      // Whatever is taken shortens the rest, so the loop ends. A decoded character goes straight
      // to the run, so a '<' that came from an entity cannot open a tag.
      if (takeTag() || takeEntity()) continue;
      append(rest_.front());
      rest_.remove_prefix(1);
    }
    return std::move(runs_);
  }

 private:
  bool takeTag() {
    if (!rest_.starts_with('<')) return false;
    const auto end = rest_.find('>');
    // A refused tag changes no state, and its '<' is then added as a plain character.
    if (end == std::string_view::npos || !apply(rest_.substr(1, end - 1))) return false;
    rest_.remove_prefix(end + 1);
    return true;
  }

  bool apply(std::string_view tag) {
    if (tag == "br" || tag == "br/") {
      append('\n');
    } else if (tag == "b" || tag.starts_with("font ")) {
      // A copy of the innermost style, so that the new one inherits what this tag does not set.
      Run style = styles_.back();
      style.bold |= tag == "b";
      if (const auto color = attribute(tag, "color=", 16)) style.color = *color;
      if (const auto size = attribute(tag, "size=", 10)) style.size = *size;
      styles_.push_back(std::move(style));
    } else if (tag == "/b" || tag == "/font") {
      // Either closing tag takes off the innermost style, whichever tag opened it. The base style
      // stays, because append reads the back of the stack.
      if (styles_.size() > 1) styles_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool takeEntity() {
    const auto entity = std::ranges::find_if(kEntities, [this](const Entity& e) { return rest_.starts_with(e.name); });
    if (entity == kEntities.end()) return false;
    append(entity->character);
    rest_.remove_prefix(entity->name.size());
    return true;
  }

  void append(char byte) {
    const Run& style = styles_.back();
    const auto continues = [&](const Run& run) {
      return run.color == style.color && run.size == style.size && run.bold == style.bold;
    };
    // Neighbours in the same style merge, so two bold stretches in a row make one run.
    if (runs_.empty() || !continues(runs_.back())) runs_.push_back(style);
    runs_.back().text += byte == '\r' ? '\n' : byte;
  }

  std::string_view rest_;
  /// The styles of the open tags, as runs without text.
  std::vector<Run> styles_{Run{}};
  std::vector<Run> runs_;
};

std::string write(const Run& run) {
  std::string html = escape(run.text);
  if (run.bold) html = "<b>" + html + "</b>";
  if (run.size) html = "<font size='" + text::number(*run.size) + "'>" + html + "</font>";
  return run.color ? colored(html, *run.color) : html;
}

}  // namespace

std::vector<Run> parse(std::string_view html) { return Parser(html).parse(); }

std::string plain(std::string_view html) {
  std::string shown;
  for (const Run& run : parse(html)) shown += run.text;
  return shown;
}

std::string left(std::string_view html, int count) {
  std::string typed;
  for (Run& run : parse(html)) {
    if (count <= 0) break;
    // Each run uses up part of the count: with 3, a bold "ab" followed by a plain "cd" gives the
    // bold "ab" and a plain "c".
    run.text = text::left(run.text, count);
    count -= text::length(run.text);
    typed += write(run);
  }
  return typed;
}

std::string escape(std::string_view text) {
  std::string html;
  for (const char byte : text) {
    if (const auto entity = std::ranges::find(kEntities, byte, &Entity::character); entity != kEntities.end()) {
      html += entity->name;
    } else {
      html += byte;
    }
  }
  return html;
}

std::string colored(std::string_view html, Color color) {
  std::array<char, 32> tag;
  // The padding keeps leading zeros, as in #00ff00. Even a value of eight digits fits in the array
  // with its closing zero.
  std::snprintf(tag.data(), tag.size(), "<font color='#%06x'>", color);
  return tag.data() + std::string(html) + "</font>";
}

std::string highlighted(std::string_view html) { return colored("【" + std::string(html) + "】", kHighlight); }

}  // namespace merrowin::markup

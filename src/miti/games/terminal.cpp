/*
 * Key presses build up a line in `re`, and ENTER runs it and appends the line and its output to
 * the log in `re_arr`. The screen is made anew from both each time, from the bottom row upwards,
 * so the newest text stays in view and the oldest falls off the top.
 */
#include "miti/games/terminal.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <utility>

#include "core/text.h"

namespace merrowin {
namespace {

constexpr std::string_view kEnter = "ENTER";
constexpr std::string_view kBackspace = "BKSP";
constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
    {"bRIGHT", ">"}, {"bLEFT", "<"}, {"bINC", "+"},   {"bDEC", "-"},        {"bOUT", "."},
    {"bIN", ","},    {"bOPEN", "["}, {"bCLOSE", "]"}, {"bEXECUTE", kEnter}, {"bBACKSPACE", kBackspace}};

constexpr std::size_t kScreenColumns = 36;
constexpr std::size_t kScreenRows = 9;

/// Puts a line, broken at the screen's edge, above the rows that are there.
void prepend(std::deque<std::string>& rows, const std::string& line) {
  // Decoded so that lines break between whole characters, not inside a multi-byte one.
  const std::u32string characters = text::decode(line);
  // Rounds up: 80 characters need 3 rows and 36 need 1. An empty line, such as a run without
  // output, still takes one blank row.
  const std::size_t count = std::max<std::size_t>((characters.size() + kScreenColumns - 1) / kScreenColumns, 1);
  // The last piece goes in first, so when the nine rows run out it is the start of the line that
  // is cut.
  for (std::size_t row = count; row-- > 0 && rows.size() < kScreenRows;) {
    rows.push_front(text::encode(characters.substr(row * kScreenColumns, kScreenColumns)));
  }
}

}  // namespace

_77_BrainFKInterpreter::_77_BrainFKInterpreter() : Miti(77) {
  re = "";
  re_arr = Value{0};
}

SavedShape _77_BrainFKInterpreter::savedShape() const {
  constexpr int kAny = std::numeric_limits<int>::max();
  const Shape log = Shape::list(1, kAny, Shape::text(kAny) | Shape::integer(0, kAny));
  // Entry 0 counts the rest, which come in pairs: after two runs there are 5 entries and entry 0
  // is 4.
  return {.re = Shape::text(kAny), .re_arr = log.where([](const Value& entries) {
            return entries.size() % 2 == 1 && entries[0] == entries.size() - 1;
          })};
}

void _77_BrainFKInterpreter::showMiti() {
  const Clip terminal = area();
  if (!terminal) return;
  for (const auto& [name, caption] : kKeys) terminal[name].field("ButtonText").setText(caption);
  terminal.field("terminalText").setText(screenText());
}

std::string _77_BrainFKInterpreter::screenText() const {
  std::deque<std::string> rows;
  prepend(rows, ">>> " + re.text() + "_");
  // Odd entries are lines that were run and get the prompt; even ones are outputs.
  for (int entry = re_arr.size() - 1; entry > 0 && rows.size() < kScreenRows; --entry) {
    prepend(rows, (entry % 2 == 1 ? ">>> " : "") + re_arr[entry].text());
  }
  // The heading shows just while the log leaves a row free.
  prepend(rows, "SAMPLE");
  return Value::listOf(rows).join("\n");
}

void _77_BrainFKInterpreter::solve(Point at) {
  const Clip terminal = area();
  if (!terminal.visibleAndHit(at)) return;
  for (const auto& [name, caption] : kKeys) {
    if (!terminal[name].hit(at)) continue;
    terminal[name].gotoAndPlay(2);
    press(caption);
    return showMiti();
  }
}

void _77_BrainFKInterpreter::press(std::string_view caption) {
  // ENTER is caught before the caption is appended, so it never becomes part of the line.
  if (caption == kEnter) return execute();
  const std::string typed = re.text();
  re = caption == kBackspace ? text::left(typed, text::length(typed) - 1) : typed + std::string(caption);
  play("btn1");
}

void _77_BrainFKInterpreter::execute() {
  // Takes the line and clears the input in one step, so the next redraw shows an empty prompt.
  const std::string line = std::exchange(re, "").text();
  play("确定");
  machine_.runProgram(line);
  machine_.resetMemory();
  re_arr.push(line);
  // The output is read after the memory reset, so `resetMemory` must leave it intact.
  re_arr.push(machine_.output());
  // Recounted after both pushes, as `savedShape` demands.
  re_arr.at(0) = re_arr.size() - 1;
}

}  // namespace merrowin

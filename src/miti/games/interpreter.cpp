/*
 * Runs a Brainfuck program, without input, on a tape of byte cells that wrap between 255 and 0.
 * Brackets are paired before the first step, so each jump has a target and a refused program
 * leaves the tape untouched. Tape and pointer carry over to the next run until `resetMemory`; the
 * output does not.
 */
#include "miti/games/interpreter.h"

#include <algorithm>
#include <optional>

namespace merrowin {
namespace {

/// For each bracket, the position of its partner. Nothing when they do not pair up.
std::optional<std::vector<std::size_t>> pairBrackets(std::string_view program) {
  std::vector<std::size_t> partner(program.size());
  std::vector<std::size_t> open;
  for (std::size_t at = 0; at < program.size(); ++at) {
    if (program[at] == '[') open.push_back(at);
    if (program[at] != ']') continue;
    if (open.empty()) return std::nullopt;
    partner[at] = open.back();
    partner[open.back()] = at;
    open.pop_back();
  }
  return open.empty() ? std::optional(partner) : std::nullopt;
}

}  // namespace

void _77s_BF::runProgram(std::string_view program) {
  clearOutput();
  const auto partner = pairBrackets(program);
  // The terminal has nothing to read input from.
  if (!partner || program.find(',') != std::string_view::npos) {
    output_ = "=====ERROR=====";
    return;
  }

  int steps = 0;
  // Each character costs a step, even one that is no command. A run of 10,000 passes; one more
  // puts `steps` over the limit, and the output is replaced.
  for (std::size_t next = 0; next < program.size() && steps <= kStepLimit; ++steps) {
    const std::size_t at = next++;
    std::uint8_t& cell = tape_[pointer_];
    switch (program[at]) {
      case '>': pointer_ = std::min(pointer_ + 1, kCells - 1); break;
      case '<': pointer_ -= pointer_ > 0 ? 1 : 0; break;
      case '+': ++cell; break;
      case '-': --cell; break;
      case '.':
        if (cell >= ' ' && cell <= '~') output_ += static_cast<char>(cell);
        break;
      case '[':
        if (cell == 0) next = (*partner)[at] + 1;
        break;
      case ']':
        // The jump lands on the `[` itself, which costs a step again: `[-]` on a cell of 2 takes
        // six steps.
        if (cell != 0) next = (*partner)[at];
        break;
      default: break;
    }
  }
  if (steps > kStepLimit) output_ = "======TLE======";
}

void _77s_BF::resetMemory() {
  std::ranges::fill(tape_, 0);
  pointer_ = 0;
}

}  // namespace merrowin

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

/// The tape machine behind the terminal.
class _77s_BF {
 public:
  static constexpr std::size_t kCells = 30'000;
  static constexpr int kStepLimit = 10'000;

  /// Leaves the tape and the pointer as the program left them.
  void runProgram(std::string_view program);
  void resetMemory();
  void clearOutput() { output_.clear(); }

  const std::string& output() const { return output_; }
  std::size_t pointer() const { return pointer_; }

 private:
  std::vector<std::uint8_t> tape_ = std::vector<std::uint8_t>(kCells);
  std::size_t pointer_ = 0;
  std::string output_;
};

}  // namespace merrowin

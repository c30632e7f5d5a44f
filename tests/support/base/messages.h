#pragma once

#include <string>
#include <vector>

#include "core/diagnostic.h"

namespace merrowin {

/// Collects diagnostics and warnings for as long as it lives, for a test that expects them. Without one, a
/// diagnostic fails the test.
class CaughtMessages {
 public:
  CaughtMessages()
      : previous_(setMessageSink([this](Severity severity, std::string_view message) {
          (severity == Severity::Warning ? warnings : diagnostics).emplace_back(message);
        })) {}
  CaughtMessages(const CaughtMessages&) = delete;
  CaughtMessages& operator=(const CaughtMessages&) = delete;
  ~CaughtMessages() { setMessageSink(std::move(previous_)); }

  std::vector<std::string> diagnostics;
  std::vector<std::string> warnings;

 private:
  MessageSink previous_;
};

}  // namespace merrowin

/*
 * Runs the tests with a message sink that turns a diagnostic into a failure of the running test
 * and only prints a warning. A CaughtMessages object replaces this sink while it lives.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "core/diagnostic.h"
#include "core/text.h"
#include "platform/sdl/unicode.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  merrowin::text::setCharacterRule(merrowin::sdl::characterSizes);
  merrowin::setMessageSink([](merrowin::Severity severity, std::string_view message) {
    if (severity == merrowin::Severity::Diagnostic) {
      ADD_FAILURE() << "diagnostic: " << message;
    } else {
      std::cerr << "warning: " << message << '\n';
    }
  });
  return RUN_ALL_TESTS();
}

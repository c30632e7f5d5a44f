#include <gmock/gmock.h>

#include <iostream>

#include "core/diagnostic.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  merrowin::setMessageSink([](merrowin::Severity severity, std::string_view message) {
    if (severity == merrowin::Severity::Diagnostic) {
      ADD_FAILURE() << "diagnostic: " << message;
    } else {
      std::cerr << "warning: " << message << '\n';
    }
  });
  return RUN_ALL_TESTS();
}

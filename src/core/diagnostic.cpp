/*
 * Passes messages of both severities to one sink shared by the whole process, or to stderr while
 * none is set.
 */
#include "core/diagnostic.h"

#include <iostream>
#include <utility>

namespace merrowin {
namespace {

MessageSink& currentSink() {
  // Made on first use, so a message sent while other statics are still being built finds it ready.
  static MessageSink sink;
  return sink;
}

void report(Severity severity, std::string_view message) {
  if (currentSink()) {
    currentSink()(severity, message);
  } else {
    std::cerr << "merrowin: " << message << '\n';
  }
}

}  // namespace

void diagnostic(std::string_view message) { report(Severity::Diagnostic, message); }

void warning(std::string_view message) { report(Severity::Warning, message); }

MessageSink setMessageSink(MessageSink sink) { return std::exchange(currentSink(), std::move(sink)); }

}  // namespace merrowin

#pragma once

#include <functional>
#include <string_view>

namespace merrowin {

/// Tells the developer of a mistake in the code or the art. It goes to stderr, and it fails any test.
void diagnostic(std::string_view message);

/// Tells whoever reads stderr of trouble that is no mistake of ours: a damaged record, a full disk.
void warning(std::string_view message);

enum class Severity { Warning, Diagnostic };
using MessageSink = std::function<void(Severity, std::string_view)>;

/// Sends both kinds elsewhere, or with an empty sink to stderr again. Answers the sink that it replaces.
MessageSink setMessageSink(MessageSink sink);

}  // namespace merrowin

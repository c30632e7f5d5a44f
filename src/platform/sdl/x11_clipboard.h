#pragma once

#include <string>

namespace merrowin::sdl {

/// The text on the X11 clipboard, read the way that a long one is handed over, in pieces: SDL reads only a short one
/// and answers nothing for the rest. Empty when there is none, or no X display.
std::string x11Clipboard();

/// The window that holds the clipboard: 0 for none, or without an X display.
unsigned long x11ClipboardOwner();

}  // namespace merrowin::sdl

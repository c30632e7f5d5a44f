#include "platform/sdl/x11_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <climits>
#include <memory>
#include <optional>
#include <string>

namespace merrowin::sdl {
namespace {

using Clock = std::chrono::steady_clock;

/// How long the program that holds the clipboard may take for each piece.
constexpr std::chrono::milliseconds kPatience{2000};

/// Waits for an event of the type on the window, or for the patience to run out.
bool await(Display* display, Window window, int type, XEvent& event) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  while (!XCheckTypedWindowEvent(display, window, type, &event)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
  return true;
}

/// Takes the property off the window. Nothing when it is not there.
std::optional<std::string> take(Display* display, Window window, Atom property, Atom& type) {
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format, &count,
                         &after, &data) != Success) {
    return std::nullopt;
  }
  const std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, XFree);
  if (type == None) return std::nullopt;
  if (format != 8 || !data) return std::string();
  return std::string(reinterpret_cast<const char*>(data), count);
}

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

Connection connect() { return {XOpenDisplay(nullptr), XCloseDisplay}; }

}  // namespace

unsigned long x11ClipboardOwner() {
  const Connection display = connect();
  return display ? XGetSelectionOwner(display.get(), XInternAtom(display.get(), "CLIPBOARD", False)) : 0;
}

std::string x11Clipboard() {
  const Connection display = connect();
  if (!display) return {};
  Display* x = display.get();
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(x, window, PropertyChangeMask);
  const Atom property = XInternAtom(x, "MERROWIN_PASTE", False);
  const Atom pieces = XInternAtom(x, "INCR", False);
  XConvertSelection(x, XInternAtom(x, "CLIPBOARD", False), XInternAtom(x, "UTF8_STRING", False), property, window,
                    CurrentTime);
  XFlush(x);

  std::string text;
  XEvent event;
  Atom type = None;
  if (await(x, window, SelectionNotify, event) && event.xselection.property != None) {
    text = take(x, window, property, type).value_or("");
    if (type == pieces) {
      // Taking the announcement off asks for the first piece, and taking each piece for the next; an empty one ends.
      text.clear();
      XFlush(x);
      while (await(x, window, PropertyNotify, event)) {
        if (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue) continue;
        const std::optional<std::string> piece = take(x, window, property, type);
        XFlush(x);
        if (!piece) continue;
        if (piece->empty()) break;
        text += *piece;
      }
    }
  }
  XDestroyWindow(x, window);
  return text;
}

}  // namespace merrowin::sdl

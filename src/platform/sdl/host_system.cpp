#include "platform/sdl/host_system.h"

#include <ctime>
#include <filesystem>

#include "platform/sdl/digest.h"
#include "platform/sdl/x11_clipboard.h"

namespace merrowin::sdl {

std::string HostSystem::version() const {
  const std::string name = SDL_GetPlatform();
  return name == "Android" ? "AND" : name;
}

double HostSystem::random() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }

LocalTime HostSystem::now() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string HostSystem::md5(std::string_view text) const { return sdl::md5(text); }

namespace {

bool onX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) == "x11";
}

}  // namespace

std::string HostSystem::clipboard() const {
  // A long text, as a paste of a page or two, comes over X11 in pieces, which SDL does not take; and a program that
  // has begun to hand it to SDL so would hand it to nobody else. SDL answers for what the game copied itself.
  if (onX11() && x11ClipboardOwner() != ownClipboard_) {
    if (std::string text = x11Clipboard(); !text.empty()) return text;
  }
  const Owned<char> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void HostSystem::setClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
  if (onX11()) ownClipboard_ = x11ClipboardOwner();
}

void HostSystem::setCursor(Cursor cursor) {
  if (std::exchange(shape_, cursor) == cursor) return;
  SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
  Owned<SDL_Cursor> next(SDL_CreateSystemCursor(cursor == Cursor::Hand   ? SDL_SYSTEM_CURSOR_HAND
                                                : cursor == Cursor::Text ? SDL_SYSTEM_CURSOR_IBEAM
                                                                         : SDL_SYSTEM_CURSOR_ARROW));
  if (!next) return;
  SDL_SetCursor(next.get());
  cursor_ = std::move(next);
}

void HostSystem::exit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

std::string dataFolder() {
  const std::filesystem::path base = own(SDL_GetBasePath(), "the program's own path").get();
  // Installed, the program stands in bin and its data in share; built, the data lies beside it.
  const std::filesystem::path installed = base / "../share/merrowin/data";
  std::error_code unknown;
  return (std::filesystem::is_directory(installed, unknown) ? installed.lexically_normal() : base / "data").string();
}

}  // namespace merrowin::sdl

#pragma once

#include <random>
#include <utility>

#include "platform/sdl/handles.h"
#include "platform/system.h"

namespace merrowin::sdl {

class HostSystem final : public System {
 public:
  std::string version() const override;
  double random() override;
  LocalTime now() const override;
  std::string md5(std::string_view text) const override;
  std::string clipboard() const override;
  void setClipboard(const std::string& text) override;
  void setCursor(Cursor cursor) override;
  void exit() override;

 private:
  std::mt19937_64 generator_{std::random_device()()};
  Cursor shape_ = Cursor::Arrow;
  Owned<SDL_Cursor> cursor_;
  /// The X11 window that holds what the game copied.
  unsigned long ownClipboard_ = 0;
};

/// The baked data, which lies beside the executable.
std::string dataFolder();

}  // namespace merrowin::sdl

#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace merrowin {
class Library;
class Stage;
}  // namespace merrowin

namespace merrowin::sdl {

/// The real platform: a window, the sound device, the records on disk and the baked data.
class Desktop {
 public:
  /// Throws, with a line for the player, when the display, the data or a font is missing, when the records folder
  /// cannot be made, or when another copy of the game holds it.
  explicit Desktop(const std::string& title);
  /// Writes the records that have changed.
  ~Desktop();

  Platform platform();
  const Library& library() const;
  void run(Stage& stage);
  /// Ends a game that cannot go on: writes the records that have changed, then tells the player why over the window.
  /// Answers the exit status.
  int refuse(const std::string& line);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace merrowin::sdl

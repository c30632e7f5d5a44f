#pragma once

#include <vector>

#include "shell/main_screen.h"
#include "stage/actor.h"

namespace merrowin {

/// The photo album. The game goes on while it is browsed, so that a clue can be compared with its lock.
class Album final : public Actor {
 public:
  static constexpr int totalPic = 24;
  static constexpr int pagePic = 6;

  Album();

  /// The photos as JPEGs, oldest first.
  static inline std::vector<Bytes> p;
  /// A photo was taken since the album was last opened.
  static inline bool addPic = false;

  static bool isOpen() { return Main::cast().find<Album>() != nullptr; }
  static void reset();

 private:
  void onRelease(Point at);
  void browse(Point at);
  void turnTo(int page);
  void showPage();
  void enlarge(const Bytes& photo);
  void shrink();

  /// Kept from one opening to the next.
  static inline int page_ = 0;

  Clip clip_;
  std::vector<Clip> thumbnails_;
  Clip enlarged_;
  Main::State interrupted_ = Main::Exploring;
};

}  // namespace merrowin

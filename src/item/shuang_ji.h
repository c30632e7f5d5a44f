#pragma once

namespace merrowin {

/// The double-click window: the 275 ms after a release on the bag bar or the minimap in which a click is a second one.
class ShuangJi {
 public:
  enum State { Closed, Open, Consumed };

  /// Whoever takes the second click sets `Consumed`; the play screen closes that at the end of the release.
  static inline State zt = Closed;

  static void open();
  static void reset() { zt = Closed; }
};

}  // namespace merrowin

#pragma once

#include <string>
#include <vector>

#include "sl/sl.h"
#include "stage/actor.h"

namespace merrowin {

/// The save/load screen, over the menu, the gallery or a game in progress.
class SaveScreen final : public Actor {
 public:
  explicit SaveScreen(SL::Mode page);

 private:
  /// One button of the page, and the record behind it.
  struct Slot {
    int number = 0;
    std::string record;
    bool holdsGame = false;
    /// Its file could not be read or made no sense, and is kept under another name when the slot is saved into.
    bool damaged = false;
  };

  void showPage(SL::Mode page);
  void showSlot(const Slot& slot) const;
  void onFrame() const;
  void onRelease(Point at);
  void pick(const Slot& slot);
  void answer(Point at);
  void followHelp(Point at) const;
  void say(std::string_view message) const;
  void close();

  Clip box() const { return clip_["tips"]; }
  Clip button(const Slot& slot) const { return clip_.part("b", slot.number); }
  /// The autosave's slot cannot be saved into.
  bool offered(const Slot& slot) const { return page_ != SL::Save || slot.number != SL::kAutosaveSlot; }

  Clip host_;
  Clip clip_;
  SL::Mode page_;
  std::vector<Slot> slots_;
  /// What the confirm box asks about.
  Slot select_;
  /// In a game, the release that opened the screen reaches it too.
  bool awaitsOpeningRelease_;
};

}  // namespace merrowin

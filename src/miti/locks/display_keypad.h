#pragma once

#include <string>

#include "miti/miti.h"

namespace merrowin {

/// A door keypad with ten digits, a sign key `note`, a key `clear` and a display `show`. The entry is judged as soon as
/// it is as long as the answer.
class DisplayKeypad : public Miti {
 public:
  enum State { Off = -1, Locked, Solved };

  SavedShape savedShape() const override;
  void showMiti() override;
  void solve(Point at) override;
  void f_ok() override;

 protected:
  /// Which first key takes the idle text off the display.
  enum class Wipe { Digit, AnyKey, Never };

  struct Model {
    int door = 0;
    std::size_t length = 0;
    std::string_view success = kUnlocked;
    Wipe wipe = Wipe::Digit;
    bool starred = false;
    std::string_view clearSound = "select";
  };

  DisplayKeypad(int index, Model model) : Miti(index), model_(model) {}

  virtual std::string answer() const = 0;
  /// What the locked keypad shows until a key is pressed.
  virtual std::string challenge() const { return ""; }
  virtual std::string idleText() const { return zt == Locked ? challenge() : "Access"; }
  /// The caption of the sign key; an empty one leaves it as drawn.
  virtual std::string signCaption() const { return "."; }
  virtual std::string signTyped() const { return signCaption(); }

  void press(Point at);
  /// Judges a complete entry of a locked keypad.
  virtual void judge();
  bool entryComplete() const { return da.size() >= model_.length; }
  void refuse() const { say(kWrongCode, "lock"); }

  /// The keys typed since the last redraw.
  std::string da;

 private:
  void type(const std::string& key, bool wipes);

  Model model_;
};

}  // namespace merrowin

// Locks whose keys answer the press, and are judged at the release.

#include "item/ids.h"
#include "item/item.h"
#include "item/wpl.h"
#include "juqing/movie/change.h"
#include "miti/greeter.h"
#include "miti/locks/devices.h"
#include "shell/main_screen.h"
#include "world/map.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

/// A keyboard that wants four notes in any order, or all the others.
class _99_Note final : public Miti {
 public:
  enum State { Silent, Played };

  _99_Note() : Miti(99) {}

  SavedShape savedShape() const override { return {.zt = Shape::integer(Silent, Played)}; }

  void showMiti() override {
    for (int key = 1; key <= kKeys; ++key) area().find("n", key).gotoAndStop(1);
  }

  // Shows and sounds the key at once, but only collects the note; `solve` does the judging.
  void mouseDown(Point at) override {
    constexpr std::size_t kRemembered = 29;
    const auto key = Main::zt == Main::CloseUp && area().visible() ? firstHit(area(), "n", kKeys, at, 1) : std::nullopt;
    if (!key) return;
    area().part("n", *key).gotoAndStop(2);
    play("n" + std::to_string(*key));
    played_.push_back(*key);
    // The thirtieth note pushes out the first, so the list holds the latest 29.
    if (played_.size() > kRemembered) played_.erase(played_.begin());
  }

  void solve(Point at) override {
    const Click click = closeUp(at);
    if (click == Click::Elsewhere) return;
    showMiti();
    // Entering or leaving the close-up forgets the notes, so a tune has to be played within one
    // visit.
    if (click != Click::Inside) return played_.clear();
    // Sorting removes the order, so 13, 2, 7, 5 matches 2, 5, 7, 13. A note outside the set spoils
    // the match for as long as it is remembered.
    const std::vector notes = Greeter::arrSort(played_);
    if (ff_re() && (notes == std::vector{2, 5, 7, 13} || notes == std::vector{1, 3, 4, 6, 11, 12, 14, 15, 16, 17}))
      f_ok();
  }

  bool ff_re() override { return Main::item(items::kWastePaper).taken(); }

  void f_ok() override {
    // Playing the notes again after the first success has no further effect.
    if (zt != Silent) return;
    zt = Played;
    Main::item(141).hide = false;
    closeCloseUp();
    Change::start(index);
  }

 private:
  static constexpr int kKeys = 17;

  std::vector<int> played_;
};

/// A painting of a tree with seven letters for fruit. The word of the lantern's riddle opens one compartment, and a
/// heel in its trunk, which `re` notes, another.
class _20_Heel final : public Miti {
 public:
  enum State { Shut, Loosened, OpenedByHeel, OpenedByWord };

  _20_Heel() : Miti(20) { re = 0; }

  SavedShape savedShape() const override { return {Shape::integer(Shut, OpenedByWord), Shape::integer(0, 1)}; }

  void showMiti() override {
    for (const Clip& face : faces()) {
      // The states 0 to 3 select frames 1 to 4, so their order in the enum is tied to the drawing.
      face.gotoAndStop(zt + 1);
      face.find("mc").gotoAndStop(re.integer() + 1);
      for (int key = 0; key < std::ssize(kLetters); ++key) {
        const TextField letter = face.find("b", key).field("t");
        letter.setText(kLetters.substr(key, 1));
        // Also undoes the brighter red that `mouseDown` gives a pressed letter, because `solve`
        // redraws after a click inside.
        letter.setColor(0x990000);
      }
    }
    if (area()) showItem();
    label().setVisible(Main::world == worlds::kNormal);
  }

  void mouseDown(Point at) override {
    if (const auto key = keyAt(at); key && Main::zt == Main::CloseUp)
      area().part("b", *key).field("t").setColor(0xFF0000);
  }

  void solve(Point at) override {
    const Click click = closeUp(at);
    // Letters are only ever appended, so reopening the picture is the way to start the word
    // afresh.
    if (click == Click::Opened) typed_.clear();
    if (click != Click::Inside) return;
    if (zt == Shut) {
      touch(at);
    } else if (zt == Loosened) {
      // The compartment opens on the click after the lock gives. `re` is 1 only if the heel was
      // used, which decides between the two compartments.
      zt = re == 1 ? OpenedByHeel : OpenedByWord;
      say("打开了暗格。", "on");
    }
    showMiti();
  }

  // Applies to the word alone; the heel works without this condition.
  bool ff_re() override { return Main::map().visited(37) && Main::miti(23).re.truthy(); }

  void f_ok() override {
    zt = Loosened;
    say("机关已破解。", "on");
  }

 private:
  static constexpr std::string_view kLetters = "divorce";

  // Serves both the press and the release, and finds no key once `zt` has left Shut.
  std::optional<int> keyAt(Point at) const {
    return zt == Shut && area().visible() ? firstHit(area(), "b", kLetters.size(), at) : std::nullopt;
  }

  void touch(Point at) {
    say("一幅抽象画，看着像一棵树。");
    if (const auto key = keyAt(at)) {
      typed_ += kLetters[*key];
      say("", "select");
      // The whole entry must match: keys 0, 4, 1, 2, 6 and 4 spell the word, and one extra letter
      // spoils it.
      if (typed_ == "driver" && ff_re()) f_ok();
    } else if (holding(items::kShoe) && heldItem()->zt == items::shoe::Heel && area()["mc"].hitBox(at)) {
      Wpl::subItem(items::kShoe);
      zt = Loosened;
      re = 1;
      say("装入了鞋跟。", "on");
    }
  }

  std::string typed_;
};

}  // namespace

std::unique_ptr<Miti> makeKeyboardLock(int index) {
  if (index == 20) return std::make_unique<_20_Heel>();
  return std::make_unique<_99_Note>();
}

}  // namespace merrowin

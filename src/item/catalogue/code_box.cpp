// The prologue's code box, the one puzzle that is solved in the inspection view.

#include "item/catalogue/catalogue.h"
#include "item/feedback.h"
#include "item/wpl.h"
#include "juqing/plot.h"
#include "miti/miti.h"

namespace merrowin::items {
namespace {

/// The days under the calendar's stickers, in the order of the shapes over the dials: star, moon, triangle, heart.
constexpr std::string_view kCode = "8361";
constexpr int kDials = kCode.size();
constexpr int kCalendarScene = 3;

/// The dials' digits live only in the picture, so they start from 0 whenever the box is looked at.
class CodeBox final : public Item {
 public:
  using Item::Item;

  void special(Point at) override {
    const Clip picture = inspectedPicture();
    if (!picture.hitBox(at)) return;
    if (zt == box::Open) {
      Wpl::subItem(index);
      Main::item(kPlainTooth).gt();
    } else if (const auto dial = firstHit(picture, "t", kDials, at)) {
      turn(picture, *dial);
    }
  }

  /// A lucky guess does not open it before the calendar has been seen.
  bool ff_re() override { return Main::plot(Plot::kTutorial).seen(kCalendarScene); }

  void f_ok() override {
    zt = box::Open;
    Wpl::DingWei(index);
    report(info[zt], "on");
    redraw();
  }

 private:
  void turn(const Clip& picture, int dial) {
    const TextField digit = picture.field("t", dial);
    digit.setText(std::to_string((Value(digit.text()).integer() + 1) % 10));
    std::string setting;
    for (int k = 0; k < kDials; ++k) setting += picture.field("t", k).text();
    if (ff_re() && setting == kCode) {
      f_ok();
    } else {
      Sounds::f_sound("btn1");
    }
  }
};

}  // namespace

void addCodeBox(Catalogue& catalogue) {
  catalogue.add<CodeBox>({.index = kCodeBox,
                          .name = {"密码盒", "密码盒"},
                          .info = {"一个密码盒。", "密码正确。"},
                          .place = Place{1, 1},
                          .states = 2});
}

}  // namespace merrowin::items

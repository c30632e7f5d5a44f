#include "item/catalogue/two_sided.h"

#include "item/feedback.h"

namespace merrowin::items {

void TwoSided::special(Point at) {
  redrawInBar();
  const Clip picture = inspectedPicture();
  // What has been burnt or broken has no back any more.
  if (zt != 1 || !(turning_.byBox ? picture.hitBox(at) : picture.hit(at))) return;
  if (picture.frame() == 1) {
    picture.gotoAndStop(turning_.backFrame);
    showBack(picture);
  } else {
    picture.gotoAndStop(1);
    showFront(picture);
  }
  if (!turning_.message.empty()) Main::say(turning_.message);
  Sounds::f_sound(turning_.sound);
}

}  // namespace merrowin::items

/*
 * Takes one photo in three steps, at most one step a frame: show the shutter and lock the input,
 * capture the scene into Album::p, then wait for the shutter's last frame. The limit on photos is
 * not checked here, so whoever spawns it must do that first. The flag set at the start makes the
 * next opening of the album turn to the new photo.
 */
#include "shell/camera/take_pic.h"

#include <utility>

#include "shell/camera/album.h"
#include "shell/sounds.h"
#include "stage/stage.h"

namespace merrowin {
namespace {

constexpr int kJpegQuality = 80;

}  // namespace

TakePic::TakePic() {
  Album::addPic = true;
  keep(Main::MC.onFrame([this] {
    switch (zt) {
      case State::Idle: return showShutter();
      case State::ShutterShown: return take();
      case State::Taken: return finish();
    }
  }));
}

void TakePic::showShutter() {
  zt = State::ShutterShown;
  interrupted_ = std::exchange(Main::zt, Main::Locked);
  shutter_ = keep(Main::MC.add("ui/panels/shutter", "shutter"));
  const TextField caption = shutter_.field("t");
  caption.setBackground(0x000000);
  caption.setColor(0xFFFFFF);
  caption.setText("拍照中...");
}

void TakePic::take() {
  zt = State::Taken;
  Album::p.push_back(stage().capture(Main::scene(), Main::kViewArea, kJpegQuality));
  Sounds::f_sound("photo");
}

void TakePic::finish() {
  if (!shutter_.atLastFrame()) return;
  // Only its own lock is undone: a state that something else set in the meantime stays.
  if (Main::zt == Main::Locked) Main::zt = interrupted_;
  dismiss();
}

}  // namespace merrowin

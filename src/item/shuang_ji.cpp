#include "item/shuang_ji.h"

#include "stage/stage.h"

namespace merrowin {
namespace {

class Window final : public Actor {
 public:
  Window() {
    keep(Timer::every(kTickMs, [this] {
      if (++ticks_ < kTicks && ShuangJi::zt == ShuangJi::Open) return;
      ShuangJi::zt = ShuangJi::Closed;
      dismiss();
    }));
  }

 private:
  static constexpr int kTickMs = 25;
  static constexpr int kTicks = 11;

  int ticks_ = 0;
};

}  // namespace

void ShuangJi::open() {
  // In the stage's cast, so that a window left open by the end of a game still closes.
  Cast& cast = stage().cast();
  if (Window* earlier = cast.find<Window>()) earlier->dismiss();
  zt = Open;
  cast.spawn<Window>();
}

}  // namespace merrowin

/*
 * Plays the dandelion film with its captions. Frames steer it: one sends the playhead to a label,
 * and the end label changes the music and leaves the scene layer on a black picture.
 */
#include "juqing/movie/dandelion.h"

#include "item/wpl.h"
#include "juqing/scene_layer.h"
#include "shell/sounds.h"

namespace merrowin {

namespace {

constexpr int kJumpFrame = 107;

std::vector<std::string> captions() {
  return {
      "???：医生，你看，起风了。",
      "玲珑：……是你。我找了你七次。",
      "???：我知道。每一次，你都把头撞得好痛。",
      "",
      "???：你说过，蒲公英的种子飞走了，不叫死，叫出院。",
      "玲珑：那是哄你吃药的。",
      "???：可是我信了呀。",
      "玲珑：那天夜里，我要是早到十分钟……",
      "",
      "???：那我就少看十分钟星星。医生，不是每一种疼，都是谁的错。",
      "玲珑：我是医生。总得有人负责。",
      "???：那就负责把剩下的人带回去吧。",
      "玲珑：你呢？",
      "???：我已经好了。你看，一点也不重了。",
      "",
      "玲珑：……嗯。准许出院。",
      "???：谢谢医生。再见。",
  };
}

}  // namespace

Dandelion::Dandelion() : PlayMoviePlot(captions(), "ui/story/dandelion") { Wpl::sub_now_item(); }

void Dandelion::enterFrame(const Clip& clip) {
  // Frame 107 does not run on into 108; playing continues from the label instead.
  if (clip.frame() == kJumpFrame) clip.gotoAndPlay("jump");
  if (clip.label() == "end") {
    Sounds::f_bgm(Sounds::kClear);
    SceneLayer::clip().find("pic").gotoAndStop("黑幕");
  }
}

}  // namespace merrowin

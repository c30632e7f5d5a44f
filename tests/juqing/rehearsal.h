#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "juqing/plot.h"
#include "juqing/screenplay.h"
#include "shell/main_screen.h"
#include "support/player.h"

namespace merrowin {

/// A script whose scenes a test writes, and which starts its first one at the next release once it is cued.
class TestScript final : public Plot {
 public:
  explicit TestScript(int slot) : Plot(slot, 3) {}

  std::map<int, Entries> scenes;
  bool cued = false;
  bool cancels = false;
  /// The scene that a jump leads to, by the line picked.
  std::map<int, int> leadsTo;
  std::vector<int> hooks;

 private:
  void trigger(Point /*at*/) override {
    if (Main::zt == Main::Exploring && std::exchange(cued, false)) start(1);
  }
  void build(int scene) override { write(scenes[scene]); }
  void branch() override {
    if (leadsTo.contains(select)) continueWith(leadsTo[select]);
  }
  void setValue(int argument) override { hooks.push_back(argument); }
  bool choiceCancels() const override { return cancels; }
};

/// The real game, standing in the first cell of the warehouse, with a `TestScript` in a spare slot.
class Rehearsal : public testing::Test {
 protected:
  static constexpr int kSlot = 50;
  static constexpr Point kBlank{300, 490};

  Rehearsal() {
    player.explore({.route = 3, .room = 201, .cam = 3});
    script = &install(kSlot);
  }

  static TestScript& install(int slot) {
    Main::_plot.at(slot) = std::make_unique<TestScript>(slot);
    return Main::plot<TestScript>(slot);
  }

  /// Starts the scene and waits for its text box; no entry has been played yet.
  void open(Entries entries) {
    script->scenes[1] = std::move(entries);
    script->cued = true;
    player.clickAt(kBlank);
    player.wait(300);
  }
  void click() { player.clickAt(kBlank); }
  /// Plays the next entry and waits for whatever it set going.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      click();
      player.waitUntil([] { return Plot::zt == Plot::State::Ready || Plot::now_plot == -1 || Plot::showSelect; });
    }
  }
  void play(Entries entries) {
    open(std::move(entries));
    player.playScene();
  }
  /// Virtual milliseconds from a click until the engine is ready again.
  double timeStep() {
    const double before = stage().now();
    step();
    return stage().now() - before;
  }

  bool autosaved() { return !player.platform.store.read("qvl3_1").empty(); }
  std::string line() const { return player.read("td"); }

  Player player;
  TestScript* script = nullptr;
};

}  // namespace merrowin

/*
 * Takes one script's scenes from trigger to end. A release reaches f_plot, which may start a scene
 * and fill note through build; further releases move num on in playPlot, and a Performer carries
 * out the entry. The slots share now_plot and zt, so one scene runs at a time, and end must reset
 * them before another can start.
 */
#include "juqing/plot.h"

#include <iterator>
#include <utility>

#include "item/item.h"
#include "item/wpl.h"
#include "juqing/common/show_text.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "juqing/performer.h"
#include "juqing/scene_layer.h"
#include "shell/main_screen.h"
#include "shell/play_time.h"
#include "sl/auto_save.h"
#include "sl/settings.h"
#include "world/door.h"
#include "world/map.h"

namespace merrowin {

namespace {

void clearLines() {
  for (const TextField& line : {Main::messageLine(), Main::dialogueLine()}) {
    line.setColor(ShowText::kWhite);
    line.clear();
  }
}

bool inspectionOpen() { return Main::MC["ck"].frame() > 1; }

void returnToInspection() {
  Main::zt = Main::Inspecting;
  Wpl::showBtn(true, Main::MC["ck.back"]);
  if (const Item* item = Wpl::inspected(); item && Wpl::usable(*item)) Wpl::showBtn(true, Main::MC["ck.sy"]);
}

}  // namespace

Plot::Plot(int slot, int scenes)
    : plot_index(slot), m_total(scenes), done(scenes + 1, 0), layer_(std::make_unique<SceneLayer>([this] {
        // When the layer calls this with no entry left after the current one, the scene ends
        // without another click.
        if (!entryAt(num + 1)) end();
      })) {}

Plot::~Plot() = default;

SavedShape Plot::savedShape() const { return {.re = Shape::none(), .re_arr = Shape::none()}; }

int Plot::starts(int scene) const { return scene >= 1 && scene <= m_total ? done[scene] : 0; }

int Plot::completions() const { return Settings::plotDone(plot_index, index, Line::index); }

void Plot::countCompletion(int scene) const { Settings::countPlotDone(plot_index, scene, Line::index); }

const Entry* Plot::entryAt(int position) const {
  return position >= 0 && position < std::ssize(note) ? &note[position] : nullptr;
}

bool Plot::atChoice() const { return std::get_if<entry::Choice>(entryAt(num)) != nullptr; }

void Plot::f_plot(Point at) {
  if (idle()) trigger(at);
  if (now_plot == plot_index && (!auto_ || atChoice())) playPlot();
}

void Plot::start(int scene) {
  now_plot = plot_index;
  Main::zt = Main::Locked;
  zt = State::Ready;
  note.clear();
  beginScene(scene);
  SceneLayer::open();
}

void Plot::beginScene(int scene) {
  index = scene;
  ++done.at(scene);
  build(scene);
}

Entries Plot::rehearse(int scene) {
  Entries running = std::exchange(note, {});
  // The raised count lets build see what a real start would show it; it is put back afterwards,
  // and the running note is restored.
  ++done.at(scene);
  build(scene);
  --done.at(scene);
  return std::exchange(note, std::move(running));
}

void Plot::write(Entries entries) { std::ranges::move(entries, std::back_inserter(note)); }

// Keeps the entries up to and including the jump, so num stays valid.
void Plot::cutShort() { note.erase(note.begin() + num + 1, note.end()); }

void Plot::continueWith(int scene) {
  cutShort();
  beginScene(scene);
}

void Plot::skipOpening() { SceneLayer::finishOpening(); }

void Plot::playPlot() {
  if (zt != State::Ready || !SceneLayer::opened()) return;
  ++num;
  if (std::get_if<entry::Jump>(entryAt(num))) {
    branch();
    // branch may have ended the scene, with num back at -1, which must not be moved on. Otherwise
    // num passes the jump even if zt is not Ready, since the script's later showNote plays the
    // entry at num.
    if (now_plot != plot_index) return;
    ++num;
    if (zt != State::Ready) return;
  }
  showNote();
}

void Plot::showNote() {
  // A jump into another scene counts the one left behind as completed; s_index is -1 on the first
  // step, when nothing was left.
  if (s_index != -1 && s_index != index) {
    countCompletion(s_index);
    auto_ = false;
  }
  s_index = index;
  SceneLayer::beginStep();
  Performer(*this).step();
}

void Plot::s_mouseClick(Point at) {
  if (!showSelect) return;
  int picked = 0;
  for (int line = 1; line <= Main::kChoiceLines && picked == 0; ++line) {
    if (!Main::choiceLine(line).empty() && Main::choiceLine(line).hit(at)) picked = line;
  }
  if (picked == 0 && !choiceCancels()) return;

  showSelect = false;
  zt = State::Ready;
  Main::clearChoices();
  if (picked == 0) {
    end();
  } else {
    select = picked;
  }
}

void Plot::end() {
  zt = State::Idle;
  clearLines();
  // The aim and the completion need index, so both come before it is reset to -1.
  Main::map().aim.f_newAim(plot_index, index);
  countCompletion(index);
  Room::bgm();

  now_plot = index = s_index = num = -1;
  Door::door = -1;
  auto_ = false;
  if (!Change::running) Main::zt = Main::Resuming;
  layer_->close();

  if (inspectionOpen()) {
    returnToInspection();
  } else {
    saveAtEnd();
  }
  Time::startTime();
}

void Plot::saveAtEnd() {
  if (autosave_ && !Change::running) AutoSave::start();
  // A NoAutosave entry holds only until a scene's end gets here.
  autosave_ = true;
  if (Line::lineChange) {
    FlowChartSave::start();
    Line::lineChange = false;
  }
}

}  // namespace merrowin

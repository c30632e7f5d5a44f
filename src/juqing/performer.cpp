/*
 * Carries out one step of a scene at plot_.num. playPrefixes takes the optional prefixes and moves
 * the position past those it finds; the entry then reached goes by its type to a play overload,
 * and a position past the last entry ends the scene. The overloads write text through Main and
 * ShowText, or hand the work to the scene layer and to spawned actors. A choice, and actors such
 * as Dandelion and Shake, hold back the next step through Plot::zt.
 */
#include "juqing/performer.h"

#include "core/markup.h"
#include "juqing/common/show_text.h"
#include "juqing/common/tips_box.h"
#include "juqing/line.h"
#include "juqing/movie/change.h"
#include "juqing/movie/dandelion.h"
#include "juqing/movie/effects.h"
#include "juqing/plot.h"
#include "juqing/scene_layer.h"
#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "sl/settings.h"
#include "world/room.h"

namespace merrowin {

namespace {

constexpr Color kGreen = 0x00FF00;
constexpr Color kCyan = 0x00FFFF;
constexpr int kTreadmillPuzzle = 80;

Color colorOf(int speaker) { return speaker < 0 ? kGreen : speaker == cast::Lead ? ShowText::kWhite : kCyan; }

std::string labelled(const entry::Dialogue& line) {
  if (line.speaker < 0) return line.text;
  const std::string known = Plot::knows(line.speaker) ? Plot::name.at(line.speaker) : "???";
  // A name written in the entry wins over both the known name and the question marks.
  return (line.shownName.empty() ? known : line.shownName) + "：" + line.text;
}

void playMusic(const std::string& key) {
  Sounds::f_bgm(Sounds::kClear);
  if (key == "bgm") {
    Room::bgm();
  } else {
    Sounds::f_bgm(key);
  }
}

}  // namespace

Performer::Performer(Plot& plot) : plot_(plot), layer_(*plot.layer_) {}

template <class Prefix>
std::optional<Prefix> Performer::take() {
  // On another kind of entry the position stays, so the next test in playPrefixes meets the same
  // entry.
  const Prefix* prefix = std::get_if<Prefix>(plot_.entryAt(plot_.num));
  if (!prefix) return std::nullopt;
  ++plot_.num;
  return *prefix;
}

void Performer::step() {
  playPrefixes();
  const Entry* current = plot_.entryAt(plot_.num);
  if (!current) return plot_.end();

  // A Pause leaves the dialogue line standing for one more click.
  if (!std::holds_alternative<entry::Pause>(*current)) Main::dialogueLine().clear();
  // A copy, since what an entry sets off may write to the scene.
  std::visit([this](const auto& form) { play(form); }, Entry(*current));
}

// Each prefix is tested once, in this order. With a Sound written before a Music, the Sound is
// taken but the Music becomes the step's entry, and the catch-all play passes over it in silence.
void Performer::playPrefixes() {
  if (const auto hook = take<entry::SetValue>()) plot_.setValue(hook->argument);
  if (take<entry::StopFastForward>()) Plot::auto_ = false;
  if (take<entry::NoAutosave>()) Plot::autosave_ = false;
  if (const auto names = take<entry::LearnNames>()) {
    for (const int character : names->characters) learn(character);
  }
  // Just the entry after the names is tested here, so a Pause behind a Music still lets the line
  // be cleared.
  if (!std::get_if<entry::Pause>(plot_.entryAt(plot_.num))) Main::messageLine().clear();
  if (const auto music = take<entry::Music>()) playMusic(music->key);
  if (const auto ambience = take<entry::Ambience>()) Sounds::f_bgh(ambience->key);
  if (const auto sound = take<entry::Sound>()) {
    Sounds::f_sound(sound->key);
    if (sound->stopsMusic) Sounds::f_bgm(Sounds::kClear);
  }
  if (const auto aside = take<entry::Aside>()) Main::say(aside->text);
}

void Performer::learn(int character) {
  Plot::setKnown(character);
  Settings::setKnowName(character);
  // Met on someone else's route, these two have had time to change.
  const bool changes = character == cast::Annie || character == cast::Xiaoyu;
  // On a route whose index is this character's own number the outfits stay; elsewhere a second one
  // becomes available and is worn.
  if (changes && Line::index != character) Plot::set_dress(character, 2, 2);
}

void Performer::play(const entry::Narration& narration) { Main::say(narration.text); }

void Performer::play(const entry::Dialogue& line) {
  if (line.speaker > 0) SceneLayer::markSpeaker(line.speaker);
  if (!Plot::auto_) return ShowText::type(labelled(line), ShowText::Kind::SceneLine, colorOf(line.speaker));
  Main::dialogueLine().setColor(colorOf(line.speaker));
  Main::dialogueLine().setText(labelled(line));
}

void Performer::play(const entry::Choice& choice) {
  Plot::showSelect = true;
  Plot::zt = Plot::State::Busy;
  Main::messageLine().clear();
  Main::clearChoices();
  for (int line = 1; line <= Main::kChoiceLines && line <= std::ssize(choice.options); ++line) {
    const entry::Option& option = choice.options[line - 1];
    // A hidden option leaves its line empty and the others keep their places, so select stays the
    // option's own number: without option 2, the third is still 3.
    if (option.needs == -1 || Plot::inParty(option.needs)) Main::choiceLine(line).setText(option.text);
  }
}

void Performer::play(const entry::Achievement& achievement) {
  Settings::countCollection(achievement.row);
  Sounds::f_sound("on");
  const std::string title(Line::collection.at(achievement.row));
  ShowText::type("【" + title + "】成就达成！\n可在主菜单【成就一览】中查看该成就。", ShowText::Kind::SceneLine,
                 kGreen);
}

void Performer::play(const entry::Ending& ending) {
  Plot::auto_ = false;
  Line::now_ending = ending.row;
  ShowText::type("【" + std::string(Line::ending.at(ending.row).name) + "】达成", ShowText::Kind::SceneLine, kGreen);
}

void Performer::play(const entry::GameOver&) {
  Main::begin = false;
  Main::ending = "游戏结束";
}

void Performer::play(const entry::Tip& tip) {
  Main::cast().spawn<TipsBox>(tip.number);
  Sounds::f_sound("on");
  if (!tip.text.empty()) Main::say(markup::colored(tip.text, kGreen));
}

void Performer::play(const entry::Portraits& portraits) { layer_.showPortraits(portraits); }

void Performer::play(const entry::HidePortraits&) { layer_.fadePortraitsOut(); }

void Performer::play(const entry::Windows& windows) { SceneLayer::showWindows(windows.characters); }

void Performer::play(const entry::Vanish&) {
  SceneLayer::dropPortraits();
  SceneLayer::dropPicture();
}

void Performer::play(const entry::Clear&) {
  Main::messageLine().clear();
  // Portraits that follow at once go to the layer together with the clearing. When it returns true
  // the position moves past them, so the next step does not play them again.
  if (layer_.clear(std::get_if<entry::Portraits>(plot_.entryAt(plot_.num + 1)))) ++plot_.num;
}

void Performer::play(const entry::Picture& picture) { layer_.showPicture(picture); }

void Performer::play(const entry::Movie& movie) {
  layer_.showPicture({.subject = "clear"});
  Main::messageLine().clear();
  if (movie.film == entry::Film::Dandelion) {
    // The base constructor sets Plot::zt to Busy, so the scene waits until the cut-away finishes.
    Main::cast().spawn<Dandelion>();
  } else {
    Change::start(kTreadmillPuzzle);
  }
}

void Performer::play(const entry::Jolt& jolt) {
  Rock::start();
  if (!jolt.text.empty()) Main::say(jolt.text);
}

void Performer::play(const entry::Bounce& bounce) { Main::cast().spawn<Shake>(Main::MC[bounce.clip], bounce); }

}  // namespace merrowin

/*
 * Shows the pages for saving, loading and starting from a chapter, and turns clicks into those
 * actions. `showPage` rebuilds `slots_` from the store; `pick` remembers the clicked slot in
 * `select_` and opens the question, which `answer` then carries out. The current frame of the box
 * is the state of the screen: it decides whether a click goes to the question, to the help or to
 * the slots.
 */
#include "sl/save_screen.h"

#include <algorithm>
#include <array>

#include "juqing/plot.h"
#include "shell/game.h"
#include "shell/main_screen.h"
#include "shell/option.h"
#include "shell/sounds.h"
#include "sl/saved_games.h"
#include "stage/stage.h"
#include "world/room.h"

namespace merrowin {
namespace {

/// The frames of the box layer. The help pages follow the question.
enum Box { NoBox = 1, Question, FirstHelpPage };
enum ChapterButton { Unreached = 1, Reached };

// Values of the setting `showTips`.
constexpr double kHelpUnanswered = 0;
// The order of these values counts: `ok` raises anything below 1 to 1, and closing the screen
// turns 1 into 0.5. Skipped lies above them all, so neither step changes it.
constexpr double kHelpReadBefore = 0.5;
constexpr double kHelpJustRead = 1;
constexpr double kHelpSkipped = 2;

constexpr double kRestingHighlight = 0.5;
constexpr std::array<std::string_view, 7> kRouteLetters{"N", "S", "A", "Y", "P", "L", "E"};
constexpr std::array<std::string_view, SL::kChaptersPerRoute> kChapters{"序章", "第一章", "第二章", "第三章", "第四章"};

std::string question(SL::Mode page, int number, bool holdsGame) {
  const std::string slot = "档案" + std::to_string(number);
  if (page == SL::Save) return holdsGame ? slot + "已有内容，\n确定覆盖？" : "确定存档到" + slot + "？";
  if (page == SL::Load) return "确定读取" + slot + "？";
  // Undoes the numbering of chapter records: with five chapters to a route, 8 gives the name at 8
  // / 5 + 1 = 2 and the chapter at 8 % 5 = 3.
  return "从" + Plot::name.at(number / SL::kChaptersPerRoute + 1) + "线" +
         std::string(kChapters.at(number % SL::kChaptersPerRoute)) + "\n开始游戏？";
}

}  // namespace

// During a game the screen joins the cast of the play screen, otherwise that of the stage.
void SL::openScreen() { (Main::begin ? Main::cast() : stage().cast()).spawn<SaveScreen>(sl_mode); }

SaveScreen::SaveScreen(SL::Mode page)
    : host_(Main::MC),
      clip_(keep(host_.add("ui/saves/screen", "sl"))),
      page_(page),
      awaitsOpeningRelease_(Main::begin) {
  showPage(page);
  // Written only when the setting is missing, so an earlier answer is kept.
  if (!SL::s0().has("showTips")) Settings::setShowTips(kHelpUnanswered);
  keep(host_.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
  keep(host_.onFrame([this] { onFrame(); }));
}

void SaveScreen::showPage(SL::Mode page) {
  page_ = page;
  clip_.gotoAndStop(page);
  const bool chapters = page == SL::ChapterStarts;
  // Slots are numbered from 1 and chapter starts from 0.
  const int first = chapters ? 0 : 1;
  std::vector<std::string> records;
  for (int i = 0; i < (chapters ? SL::kChapterStarts : SL::kSlots); ++i) {
    records.push_back(chapters ? SL::chapterStartName(i) : SL::slotName(first + i));
  }
  const std::vector<bool> sound = saved_games::survey(records);
  slots_.clear();
  for (int i = 0; i < std::ssize(records); ++i) {
    // A slot that fails the survey is either empty or damaged; the store is asked which. A damaged
    // slot thus never counts as holding a game.
    const bool damaged = !sound[i] && platform().store.damaged(records[i]);
    showSlot(slots_.emplace_back(Slot{first + i, records[i], sound[i], damaged}));
  }
  clip_["pagePrev"].setVisible(chapters);
}

void SaveScreen::showSlot(const Slot& slot) const {
  const Clip card = button(slot);
  // Chapter cards have only these two states and no text to fill in.
  if (page_ == SL::ChapterStarts) return card.gotoAndStop(slot.holdsGame ? Reached : Unreached);
  card.field("num").setText(std::to_string(slot.number));
  card.gotoAndStop(slot.holdsGame ? "saved" : "empty");
  // What is on disk: an autosave that the disk refused is not there to be loaded.
  const Record& record = platform().store.stored(slot.record);
  const std::string_view ease = record["mode"] == Value(Game::kEasy) ? "【简】" : "";
  if (slot.damaged) {
    card.field("m").setText("档案已损坏");
    // Until the slot is saved into, its file lies where it was found.
    card.field("d").setText(platform().store.copyKept(slot.record) ? "原文件已另行保留" : "原文件保持原样");
  } else {
    card.field("m").setHtml(slot.holdsGame ? std::string(Room::tt.at(record["room"].integer())).append(ease)
                                           : "Local:");
    card.field("d").setText(slot.holdsGame ? record["b_d"].text() : "Date:");
  }
  card.field("line").setText(slot.holdsGame ? kRouteLetters.at(record["line_index"].integer()) : "");
}

void SaveScreen::onFrame() const {
  // `followHelp` tests the same setting, so the button does nothing while it is invisible.
  box().find("mc.skip").setAlpha(Settings::showTips() == kHelpUnanswered ? 0 : 1);
  if (box().frame() != NoBox || page_ == SL::ChapterStarts) return;
  for (const Slot& slot : slots_) {
    const Clip card = button(slot);
    if (offered(slot)) card["kuang"].setAlpha(card.hitBox(stage().pointer()) ? 1 : kRestingHighlight);
  }
}

void SaveScreen::onRelease(Point at) {
  // Any message lasts until the next release of the mouse.
  say("");
  // When the screen opens during a game, the release of the click that opened it still arrives
  // here. It is used up once, so that it cannot hit a slot or button.
  if (std::exchange(awaitsOpeningRelease_, false)) return;
  // An open box takes the click and returns, so nothing beneath it reacts.
  if (box().frame() == Question) return answer(at);
  if (box().frame() >= FirstHelpPage) return followHelp(at);
  if (clip_["back_btn"].hitBox(at)) {
    close();
    if (Main::begin) Option::open();
  } else if (clip_["pagePrev"].visible() && clip_["pagePrev"].hitBox(at)) {
    showPage(SL::Load);
    Sounds::f_sound("page");
  } else {
    const auto slot = std::ranges::find_if(slots_, [&](const Slot& each) { return button(each).hitBox(at); });
    if (slot != slots_.end() && offered(*slot)) pick(*slot);
  }
}

void SaveScreen::pick(const Slot& slot) {
  // A copy, because `showPage` clears `slots_` while the choice is still held.
  select_ = slot;
  // Only saving can use a slot without a game; the other two pages explain why nothing happens.
  if (page_ != SL::Save && !slot.holdsGame) {
    Main::t_t = true;
    return say(slot.damaged ? "\n\n档案" + std::to_string(slot.number) + "已损坏，无法读取" : "\n\n该位置无档案");
  }
  box().gotoAndStop(Question);
  box().field("tt").setText(question(page_, slot.number, slot.holdsGame));
}

/// When the disk refuses, the question stays, so that the player can try again or say no, and the line below it
/// says why.
void SaveScreen::answer(Point at) {
  if (box()["no"].hitBox(at)) return box().gotoAndStop(NoBox);
  if (!box()["yes"].hitBox(at)) return;
  // True here means refused. For a load or a chapter start, the record must first be taken from
  // disk, and `load` further down is reached only if that succeeded.
  if (page_ == SL::Save ? !saved_games::saveNow(select_.record) : !saved_games::takeFromDisk(select_.record)) {
    return say("无法写入档案" + std::to_string(select_.number) + "：" + std::string(SL::kUnwritable) + "。");
  }
  if (page_ == SL::Save) {
    box().gotoAndStop(NoBox);
    // Builds the slots anew, so that the card shows the game just saved.
    showPage(page_);
  } else {
    saved_games::load(select_.record);
    close();
  }
}

void SaveScreen::followHelp(Point at) const {
  const Clip page = box()["mc"];
  if (page.find("go").hitBox(at)) {
    box().gotoAndStop(box().frame() + 1);
  } else if (page.find("back").hitBox(at)) {
    box().gotoAndStop(box().frame() - 1);
  } else if (page.find("skip").hitBox(at) && Settings::showTips() != kHelpUnanswered) {
    Settings::setShowTips(kHelpSkipped);
    box().gotoAndStop(NoBox);
  } else if (page.find("ok").hitBox(at)) {
    if (Settings::showTips() < kHelpJustRead) Settings::setShowTips(kHelpJustRead);
    box().gotoAndStop(NoBox);
  }
}

/// The screen covers the play screen's message line and the menu has none, so it repeats the text in a line of its own.
void SaveScreen::say(std::string_view message) const {
  host_.findField("tt").setText(message);
  clip_.field("tt").setText(message);
}

void SaveScreen::close() {
  // A screen opened from play or under the curtain returns to exploring; otherwise it closes as an
  // overlay of the menu.
  if (Main::begin || Main::waiting) {
    Main::zt = Main::Exploring;
    Main::t_t = false;
  } else {
    Game::closeOverlay();
  }
  // Only a help read during this visit is lowered; unanswered and skipped stay as they are.
  if (Settings::showTips() == kHelpJustRead) Settings::setShowTips(kHelpReadBefore);
  dismiss();
}

}  // namespace merrowin

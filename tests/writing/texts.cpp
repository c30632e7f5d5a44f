#include "writing/texts.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/markup.h"
#include "item/item.h"
#include "juqing/cast.h"
#include "juqing/common/profile.h"
#include "juqing/line.h"
#include "juqing/plot.h"
#include "miti/miti.h"
#include "shell/main_screen.h"

namespace merrowin::writing {
namespace {

constexpr Color kGreen = 0x00FF00;
constexpr int kMostStarts = 3;
/// In the warehouse, as bits: 1 the boy of the cell, 2 the lost boy.
constexpr int kEveryCompany = 3;
/// The slots that hold scenes; the others never start one.
constexpr std::array kScripts{Plot::kOpening, Plot::kHints,    Plot::kItemUse,
                              Plot::kAssist,  Plot::kTutorial, Plot::kWarehouse};

std::string speakerOf(const entry::Dialogue& line) {
  if (!line.shownName.empty()) return line.shownName;
  const bool named = line.speaker > 0 && !Plot::name.at(line.speaker).empty();
  return named ? Plot::name.at(line.speaker) : "???";
}

/// Holds a character of the Chinese blocks, whose UTF-8 begins with one of these bytes.
bool chinese(const std::string& text) {
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE3 && byte <= 0xE9; });
}

void add(std::vector<Shown>& shown, const Entry& entry, const std::string& scene) {
  const auto put = [&](Shown::Kind kind, std::string field, std::string html, std::string text) {
    if (!text.empty()) shown.push_back({kind, std::move(field), std::move(html), std::move(text), scene});
  };
  if (const auto* line = std::get_if<entry::Dialogue>(&entry)) {
    const std::string labelled = line->speaker < 0 ? line->text : speakerOf(*line) + "：" + line->text;
    put(Shown::Line, "td", markup::escape(labelled), line->text);
  } else if (const auto* narration = std::get_if<entry::Narration>(&entry)) {
    put(Shown::Narration, "tt", narration->text, markup::plain(narration->text));
  } else if (const auto* aside = std::get_if<entry::Aside>(&entry)) {
    put(Shown::Narration, "tt", aside->text, markup::plain(aside->text));
  } else if (const auto* move = std::get_if<entry::Move>(&entry)) {
    put(Shown::Caption, "tt", markup::escape("【" + move->caption + "】"), move->caption);
  } else if (const auto* tip = std::get_if<entry::Tip>(&entry)) {
    put(Shown::Caption, "tt", markup::colored(tip->text, kGreen), tip->text);
  } else if (const auto* jolt = std::get_if<entry::Jolt>(&entry)) {
    put(Shown::Caption, "tt", jolt->text, markup::plain(jolt->text));
  } else if (const auto* picture = std::get_if<entry::Picture>(&entry)) {
    put(Shown::Caption, "tt", picture->strikeText, markup::plain(picture->strikeText));
  } else if (const auto* choice = std::get_if<entry::Choice>(&entry)) {
    for (std::size_t i = 0; i < choice->options.size(); ++i) {
      const std::string& option = choice->options[i].text;
      put(Shown::Option, "s" + std::to_string(i + 1), markup::escape(option), option);
    }
  } else if (const auto* ending = std::get_if<entry::Ending>(&entry)) {
    const std::string text = "【" + std::string(Line::ending.at(ending->row).name) + "】达成";
    put(Shown::Notice, "td", markup::escape(text), text);
  } else if (const auto* achievement = std::get_if<entry::Achievement>(&entry)) {
    const std::string text = "【" + std::string(Line::collection.at(achievement->row)) +
                             "】成就达成！\n可在主菜单【成就一览】中查看该成就。";
    put(Shown::Notice, "td", markup::escape(text), text);
  }
}

/// Every slot's scenes seen so often, and every item and puzzle as at the start or as far on as it goes.
void arrange(int starts, bool found) {
  for (const auto& plot : Main::_plot) {
    for (std::size_t scene = 1; scene < plot->done.size(); ++scene) plot->done[scene] = starts;
  }
  for (const auto& item : Main::_item) {
    if (item) item->get = found ? 1 : 0;
  }
  for (const auto& miti : Main::_miti) {
    if (miti) miti->zt = found ? 1 : 0;
  }
}

void keep(int company) {
  Plot::now_ranks = {cast::Lead};
  Plot::ranks.resize(cast::kCount, Plot::kAbsent);
  Plot::ranks[cast::Daming] = Plot::ranks[cast::Weichen] = Plot::kAbsent;
  for (const auto& [bit, character] : {std::pair{1, cast::Daming}, std::pair{2, cast::Weichen}}) {
    if ((company & bit) == 0) continue;
    Plot::now_ranks.push_back(character);
    Plot::ranks[character] = Plot::kInParty;
  }
  // Whoever is not with her waits in the corridor; with company, say the same ones wait, so that no scene lacks them.
  Main::plot(Plot::kWarehouse).re = {50, kMostStarts, company == 0 ? kEveryCompany : company};
}

void rehearseAll(std::vector<Shown>& shown, const std::function<void()>& arrangeState) {
  for (const int slot : kScripts) {
    Plot* plot = Main::_plot.at(slot).get();
    // The warehouse's story is told on its own route alone.
    if (slot == Plot::kWarehouse && Line::index != Line::kWarehouseRoute) continue;
    for (int scene = 1; scene <= plot->m_total; ++scene) {
      // Afresh for each scene, since a builder may change what the next one reads.
      arrangeState();
      const std::string where = "slot " + std::to_string(plot->plot_index) + " scene " + std::to_string(scene);
      Entries entries;
      try {
        entries = plot->rehearse(scene);
      } catch (const std::out_of_range&) {
        // A scene that cannot start here, such as the photo's before a route is chosen.
        continue;
      }
      for (const Entry& entry : entries) add(shown, entry, where);
    }
  }
}

}  // namespace

std::vector<Shown> sceneTexts(Player& player) {
  std::vector<Shown> shown;
  for (int route = Line::kPrologue; route <= 6; ++route) {
    const bool warehouse = route == Line::kWarehouseRoute;
    player.explore({.route = route, .room = warehouse ? 201 : 1, .cam = 1});
    for (int company = 0; company <= (warehouse ? kEveryCompany : 0); ++company) {
      for (int starts = 0; starts <= kMostStarts; ++starts) {
        for (const bool found : {false, true}) {
          rehearseAll(shown, [&] {
            arrange(starts, found);
            if (warehouse) keep(company);
          });
        }
      }
    }
  }
  return shown;
}

std::map<std::string, std::string> codeMessages(const std::string& sourceFolder) {
  // A literal handed straight to the message line, and every literal of the tables that hold only messages.
  static const std::regex kHanded(R"re(\b(?:say|report)\(\s*"((?:[^"\\]|\\.)*)")re");
  static const std::regex kAnyLiteral(R"re("((?:[^"\\]|\\.)*)")re");
  static const std::set<std::string> kMessageTables{"juqing/movie/change.cpp", "world/door_locks.cpp"};
  // The save screen has a message line of its own.
  static const std::set<std::string> kOtherLines{"sl/save_screen.cpp"};
  std::map<std::string, std::string> messages;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sourceFolder)) {
    if (file.path().extension() != ".cpp") continue;
    const std::string name = std::filesystem::relative(file.path(), sourceFolder).string();
    if (kOtherLines.contains(name)) continue;
    std::ifstream in(file.path());
    std::stringstream code;
    code << in.rdbuf();
    const std::string source = code.str();
    const std::regex& pattern = kMessageTables.contains(name) ? kAnyLiteral : kHanded;
    for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it) {
      std::string text = (*it)[1];
      if (!chinese(text)) continue;
      text = std::regex_replace(text, std::regex(R"(\\n)"), "\n");
      text = std::regex_replace(text, std::regex(R"(\\(.))"), "$1");
      const auto line = std::count(source.begin(), source.begin() + it->position(), '\n') + 1;
      messages.emplace(text, name + ":" + std::to_string(line));
    }
  }
  return messages;
}

std::vector<int> charactersWithCards() {
  std::vector<int> characters;
  for (int character = 1; character < cast::kCount; ++character) {
    if (!profileOf(character, 1).name.empty()) characters.push_back(character);
  }
  return characters;
}

}  // namespace merrowin::writing

// What the story says agrees with what its pictures show.

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/text.h"
#include "juqing/plot.h"
#include "shell/main_screen.h"
#include "support/base/folders.h"
#include "support/player.h"

namespace merrowin {
namespace {

/// A number from 0 to 99 as it is spoken: "七", "十二", "四十", "四十七".
int spokenNumber(const std::string& spoken) {
  // A digit's place in this string is its value, 七 standing at 7, so the order must not change.
  static const std::u32string kDigits = U"〇一二三四五六七八九";
  const std::u32string letters = text::decode(spoken);
  const auto digit = [&](char32_t letter) {
    const auto at = kDigits.find(letter);
    // Large enough to keep the result below zero beside a valid digit: 90 - 100 = -10.
    return at == std::u32string::npos ? -100 : static_cast<int>(at);
  };
  const auto ten = letters.find(U'十');
  if (ten == std::u32string::npos) return letters.size() == 1 ? digit(letters[0]) : -100;
  // A leading 十 means one ten. In 四十七 the 十 stands at 1, which gives 4 * 10 + 7 = 47; in 四十
  // nothing follows it, so the ones are 0.
  const int tens = ten == 0 ? 1 : digit(letters[0]);
  const int ones = ten + 1 < letters.size() ? digit(letters[ten + 1]) : 0;
  return tens * 10 + ones;
}

std::string readFile(const std::string& path) {
  // A file that cannot be opened gives an empty string, and the test then fails where it searches
  // the text.
  std::ifstream in(path);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(Story, SpokenNumbersAreRead) {
  for (const auto& [spoken, value] :
       std::vector<std::pair<std::string, int>>{{"一", 1}, {"十", 10}, {"十二", 12}, {"四十", 40}, {"四十七", 47}}) {
    EXPECT_EQ(spokenNumber(spoken), value) << spoken;
  }
}

TEST(Story, SuYuReadsTheTimeThatHerPhoneShows) {
  Player player;
  player.explore({.route = 1, .room = 17, .cam = 1});
  std::smatch said;
  // Kept in a variable because the matches in said point into the text of these entries. The loop
  // stops at the first match, since a later failed search would empty said.
  const Entries opening = Main::plot(Plot::kOpening).rehearse(1);
  for (const Entry& entry : opening) {
    const auto* line = std::get_if<entry::Dialogue>(&entry);
    static const std::regex kTime("现在是(.+)点(.+)分");
    if (line && std::regex_search(line->text, said, kTime)) break;
  }
  ASSERT_FALSE(said.empty()) << "she never says the time";

  const std::string phone = readFile(sourceFolder() + "/assets/pictures/苏钰登场2.svg");
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(phone, shown, std::regex(R"(>(\d{1,2}):(\d{2})<)"))) << "the phone shows no time";
  // The hours are compared modulo 12, so that 19 on the phone agrees with a spoken 七.
  EXPECT_EQ(std::stoi(shown[1]) % 12, spokenNumber(said[1]) % 12) << shown[0];
  EXPECT_EQ(std::stoi(shown[2]), spokenNumber(said[2])) << shown[0];
}

TEST(Story, EachDiaryPageShowsTheEntryThatIsReadOverIt) {
  Player player;
  player.explore({.route = 3, .room = 204, .cam = 2});
  const Entries reading = Main::plot(Plot::kWarehouse).rehearse(23);
  int pages = 0;
  for (auto entry = reading.begin(); entry != reading.end(); ++entry) {
    const auto* picture = std::get_if<entry::Picture>(&*entry);
    const auto* label = picture ? std::get_if<std::string>(&picture->subject) : nullptr;
    if (!label || !label->starts_with("罪证")) continue;
    // The search starts at the picture, so it finds the first narration that follows it.
    const auto read =
        std::find_if(entry, reading.end(), [](const Entry& e) { return std::holds_alternative<entry::Narration>(e); });
    ASSERT_NE(read, reading.end()) << *label << " is shown, but nothing is read over it";
    std::smatch said;
    const std::string& text = std::get<entry::Narration>(*read).text;
    ASSERT_TRUE(std::regex_match(text, said, std::regex("(\\d+月\\d+日)。(.+)"))) << text;

    const std::string page = readFile(sourceFolder() + "/assets/pictures/" + *label + ".svg");
    // The 年 in front keeps 1月2日 from being found inside 11月2日, and the < makes sure that the date
    // ends there.
    EXPECT_NE(page.find("年" + said[1].str() + "<"), std::string::npos) << *label << " is not dated " << said[1];
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(page, shown, std::regex("data-repeat=\"t=([^\"]+)\"")))
        << *label << " shows no words";
    // The page holds its words in pieces parted by commas; joined, they must equal the narration
    // after the date.
    EXPECT_EQ(std::regex_replace(shown[1].str(), std::regex(","), ""), said[2].str()) << *label;
    ++pages;
  }
  // Guards against a loop that finds no diary pages and so checks nothing.
  EXPECT_EQ(pages, 4);
}

}  // namespace
}  // namespace merrowin

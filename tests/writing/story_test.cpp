// What the story says agrees with what its pictures show.

#include <gmock/gmock.h>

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
  static const std::u32string kDigits = U"〇一二三四五六七八九";
  const std::u32string letters = text::decode(spoken);
  const auto digit = [&](char32_t letter) {
    const auto at = kDigits.find(letter);
    return at == std::u32string::npos ? -100 : static_cast<int>(at);
  };
  const auto ten = letters.find(U'十');
  if (ten == std::u32string::npos) return letters.size() == 1 ? digit(letters[0]) : -100;
  const int tens = ten == 0 ? 1 : digit(letters[0]);
  const int ones = ten + 1 < letters.size() ? digit(letters[ten + 1]) : 0;
  return tens * 10 + ones;
}

std::string readFile(const std::string& path) {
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
  EXPECT_EQ(std::stoi(shown[1]) % 12, spokenNumber(said[1]) % 12) << shown[0];
  EXPECT_EQ(std::stoi(shown[2]), spokenNumber(said[2])) << shown[0];
}

/// The words that the picture writes, one text element after another.
std::string writtenIn(const std::string& svg) {
  static const std::regex kText(R"(<text[^>]*>([^<]*)</text>)");
  std::string written;
  for (std::sregex_iterator it(svg.begin(), svg.end(), kText), end; it != end; ++it) written += (*it)[1];
  return written;
}

TEST(Story, TheDiaryOnTheScreenIsTheOneSheReads) {
  Player player;
  player.explore({.route = 3, .room = 204, .cam = 2});
  constexpr int kDiary = 23;
  const Entries diary = Main::plot(Plot::kWarehouse).rehearse(kDiary);
  int pages = 0;
  for (auto entry = diary.begin(); entry != diary.end(); ++entry) {
    const auto* picture = std::get_if<entry::Picture>(&*entry);
    const auto* name = picture ? std::get_if<std::string>(&picture->subject) : nullptr;
    if (!name || !name->starts_with("罪证")) continue;
    ++pages;
    const auto* told = std::next(entry) == diary.end() ? nullptr : std::get_if<entry::Narration>(&*std::next(entry));
    ASSERT_TRUE(told) << *name << " is shown without its entry";
    static const std::regex kDated("(\\d+月\\d+日)。(.*)");
    std::smatch dated;
    ASSERT_TRUE(std::regex_match(told->text, dated, kDated)) << told->text;
    const std::string written = writtenIn(readFile(sourceFolder() + "/assets/pictures/" + *name + ".svg"));
    EXPECT_THAT(written, testing::HasSubstr("年" + dated[1].str())) << *name;
    EXPECT_THAT(written, testing::HasSubstr(dated[2].str())) << *name;
  }
  EXPECT_EQ(pages, 4);
}

}  // namespace
}  // namespace merrowin

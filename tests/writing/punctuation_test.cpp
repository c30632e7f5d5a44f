// Every line of a scene and every item's description ends as a Chinese sentence does.

#include <gmock/gmock.h>

#include "core/text.h"
#include "item/item.h"
#include "shell/main_screen.h"
#include "support/player.h"
#include "writing/texts.h"

namespace merrowin {
namespace {

/// Where a sentence may end, and what may close after it.
const std::u32string kEnds = U"。！？…—～";
const std::u32string kClosings = U"”’」』）》";

/// A caption between 【 and 】 names a place, a time or a sound, and needs no full stop.
bool caption(const std::u32string& text) { return text.starts_with(U"【") && text.ends_with(U"】"); }

/// A count that the game writes after a sentence, such as "当前数量：3".
const std::u32string kCount = U"当前数量：";

bool endsAsASentence(const std::string& text) {
  std::u32string letters = text::decode(text);
  while (!letters.empty() && (letters.back() == U' ' || letters.back() == U'\n')) letters.pop_back();
  if (letters.empty() || caption(letters)) return true;
  while (!letters.empty() && letters.back() >= U'0' && letters.back() <= U'9') letters.pop_back();
  if (letters.ends_with(kCount)) letters.resize(letters.size() - kCount.size());
  while (!letters.empty() && kClosings.find(letters.back()) != std::u32string::npos) letters.pop_back();
  return !letters.empty() && kEnds.find(letters.back()) != std::u32string::npos;
}

/// A stop, comma or mark of ASCII beside a Chinese letter or bracket, where the writing takes the full-width one.
bool halfWidthMarkInChinese(const std::string& text) {
  static const std::u32string kMarks = U".,!?;:";
  const auto chinese = [](char32_t letter) {
    return (letter >= U'\u4e00' && letter <= U'\u9fff') || (letter >= U'\u3000' && letter <= U'\u303f') ||
           (letter >= U'\uff00' && letter <= U'\uffef') || letter == U'…' || letter == U'—';
  };
  const std::u32string letters = text::decode(text);
  for (std::size_t at = 0; at < letters.size(); ++at) {
    if (kMarks.find(letters[at]) == std::u32string::npos) continue;
    // A run of marks, "嘀....", is judged by what stands before it and after it.
    std::size_t end = at;
    while (end < letters.size() && kMarks.find(letters[end]) != std::u32string::npos) ++end;
    if ((at > 0 && chinese(letters[at - 1])) || (end < letters.size() && chinese(letters[end]))) return true;
    at = end;
  }
  return false;
}

std::string listed(const std::set<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += "\n  " + text;
  return list;
}

TEST(Punctuation, SentencesEndAsTheyShould) {
  for (const auto& [text, ends] : std::vector<std::pair<std::string, bool>>{
           {"门锁了。", true},
           {"真的？！", true},
           {"可是……", true},
           {"等等——", true},
           {"他说：“走吧。”", true},
           {"【G市·旧仓库】", true},
           {"一枚七角形徽章，上面刻有“北极星”的图案", false},
           {"他说：“走吧”", false},
           {"手枪的子弹。当前数量：12", true},
           {"当前数量：12", false},
           {"相机内存已满", false},
       }) {
    EXPECT_EQ(endsAsASentence(text), ends) << text;
  }
}

TEST(Punctuation, HalfWidthMarksAreFoundInChineseOnly) {
  for (const auto& [text, found] : std::vector<std::pair<std::string, bool>>{
           {"【嘀.】", true},
           {"【嘀....】", true},
           {"别乱碰!", true},
           {"好,走吧。", true},
           {"拍照中...", true},
           {"【嘀。】", false},
           {"可移动磁盘 (F:) 里的文件。", false},
           {"Mr.M的真相。", false},
           {"转动手轮【3.5°】", false},
       }) {
    EXPECT_EQ(halfWidthMarkInChinese(text), found) << text;
  }
}

TEST(Punctuation, EveryLineOfEveryScene) {
  Player player;
  std::set<std::string> unfinished;
  for (const writing::Shown& shown : writing::sceneTexts(player)) {
    if (shown.kind == writing::Shown::Option || shown.kind == writing::Shown::Notice) continue;
    if (!endsAsASentence(shown.text)) unfinished.insert(shown.scene + ": " + shown.text);
  }
  EXPECT_TRUE(unfinished.empty()) << "without an end:" << listed(unfinished);
}

TEST(Punctuation, ScenesUseFullWidthMarks) {
  Player player;
  std::set<std::string> halfWidth;
  for (const writing::Shown& shown : writing::sceneTexts(player)) {
    if (halfWidthMarkInChinese(shown.text)) halfWidth.insert(shown.scene + ": " + shown.text);
  }
  EXPECT_TRUE(halfWidth.empty()) << "with a half-width mark:" << listed(halfWidth);
}

TEST(Punctuation, EveryItemDescription) {
  Player player;
  player.explore({.route = 3, .room = 201, .cam = 1});
  std::set<std::string> unfinished;
  for (const auto& item : Main::_item) {
    if (!item) continue;
    for (int state = 1; state <= writing::kMostItemStates; ++state) {
      if (!endsAsASentence(item->info[state]))
        unfinished.insert(std::to_string(item->index) + ": " + item->info[state]);
    }
  }
  EXPECT_TRUE(unfinished.empty()) << "without an end:" << listed(unfinished);
}

}  // namespace
}  // namespace merrowin

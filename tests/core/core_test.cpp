/*
 * Checks the basic types that carry game data and text: Value and Record, the Shape that decides
 * whether a value is acceptable, and the cutting, cleaning, markup and base64 functions for text.
 * The tests share no state. Lengths and cuts of text count what a reader sees as characters, and
 * the markup functions and Shape::text follow the same count.
 */
#include <gmock/gmock.h>

#include "core/base64.h"
#include "core/markup.h"
#include "core/record.h"
#include "core/shape.h"
#include "core/text.h"

namespace merrowin {
namespace {

// Writing through at() grows the list: setting entry 3 of a list of two fills entry 2 with none.
// Reading with [] outside the list, even at -1, gives none and changes nothing. In join() the
// outer entries meet without a separator and the inner list brings its own comma, so 1, {9, 3},
// none and "x" make "19,3x".
TEST(Value, CopiesAreDeepAndMissingEntriesEqualNoNumber) {
  const Value original{1, {2, 3}};
  Value copy = original;
  copy.at(1).at(0) = 9;
  copy.at(3) = "x";
  EXPECT_EQ(original, Value({1, {2, 3}}));
  EXPECT_EQ(copy, Value({1, {9, 3}, Value(), "x"}));
  EXPECT_NE(copy[2], Value(0));
  EXPECT_TRUE(copy[-1].isNone() && copy[7][0].isNone());
  EXPECT_EQ(copy.join(), "19,3x");
}

// The source lives inside the value being overwritten, so it has to be taken out before the old
// list is released.
TEST(Value, CanBeAssignedOneOfItsOwnEntries) {
  Value value{{1, 2}, 3};
  value = value[0];
  EXPECT_EQ(value, Value({1, 2}));
}

// A number too large for int stops at INT_MAX. Text is read as decimal despite a leading zero, and
// counts as 0 unless the whole of it is a number. Text made from a large number must not switch to
// an exponent.
TEST(Value, ConvertsWithoutOverflow) {
  EXPECT_EQ(Value(1e300).integer(), INT_MAX);
  EXPECT_EQ(Value("042").integer(), 42);
  EXPECT_EQ(Value("4x").integer(), 0);
  EXPECT_EQ(Value(0.511).text(), "0.511");
  EXPECT_EQ(Value(20421112).text(), "20421112");
}

// Writing "b" again changes its value to 3 but leaves it in first place.
TEST(Record, KeepsKeysInTheOrderFirstWritten) {
  Record record;
  record.set("b", 1);
  record.set("a", 2);
  record.set("b", 3);
  EXPECT_THAT(record.entries(), testing::ElementsAre(Record::Entry("b", 3), Record::Entry("a", 2)));
}

TEST(Shape, RefusesWhatDoesNotFit) {
  struct Case {
    Shape shape;
    Value good;
    // Braces make a list here: Value{5} is a list holding 5, not the number 5, which is why
    // exactly(5) refuses it. Value() is none.
    Value::List bad;
  };
  const Case cases[] = {
      {Shape::integer(0, 3), 3, {4, -1, 1.5, "1", true, Value()}},
      {Shape::digits(3), "007", {"07", "0a7", 7}},
      {Shape::list(2, Shape::boolean()), {true, false}, {Value{true}, Value{true, 1}, true}},
      {Shape::tuple({Shape::text(1), Shape::none()}), {"字", Value()}, {Value{"字"}, Value{"两字", Value()}}},
      {Shape::permutationOf({1, 1, 2}), {1, 2, 1}, {Value{1, 2, 2}, Value{1, 2}}},
      {Shape::emptyList() | Shape::exactly(5), 5, {Value(), Value{5}}},
  };
  for (const Case& each : cases) {
    EXPECT_TRUE(each.shape.fits(each.good)) << each.good;
    for (const Value& bad : each.bad) EXPECT_FALSE(each.shape.fits(bad)) << bad;
  }
}

// Cutting past the end returns what there is. In the decoding line both the unfinished sequence E7
// AF and the invalid pair C0 80 become one replacement character each, and the letters around them
// survive.
TEST(Text, IsCutByCharacters) {
  EXPECT_EQ(text::length("a篇𠮷"), 3);
  EXPECT_EQ(text::slice("Merrowin篇𠮷。", 8, 2), "篇𠮷");
  EXPECT_EQ(text::left("篇", 5), "篇");
  EXPECT_EQ(text::encode(text::decode("a\xE7\xAFz\xC0\x80")), "a�z�");

  // A character is what a reader counts as one, however many code points it takes.
  const std::string name = "🇨🇳👨‍👩‍👧👋🏽é̃שָׁ\u0628\u064E";
  EXPECT_EQ(text::length(name), 6);
  EXPECT_THAT(text::characters(name),
              testing::ElementsAre("🇨🇳", "👨‍👩‍👧", "👋🏽", "é̃", "שָׁ", "\u0628\u064E"));
  EXPECT_EQ(text::left(name, 2), "🇨🇳👨‍👩‍👧");
  EXPECT_EQ(text::slice(name, 3, 1), "é̃");
  EXPECT_TRUE(Shape::text(6).fits(name));
  EXPECT_FALSE(Shape::text(5).fits(name));
  // Tags do not count towards the length, and the tag still open at the cut is closed.
  EXPECT_EQ(markup::left("<b>🇨🇳</b>👋🏽", 1), "<b>🇨🇳</b>");
}

// An invisible joiner sits between y and z in both strings and must stay, since joined emoji are
// built with it. An editor that strips it would change what is tested.
TEST(Text, TypedTextKeepsNoControlsNorMarksThatSteerItsDirection) {
  EXPECT_EQ(text::withoutControls("An\u202Ena\u202C\u2067x\u2069\u200F\u061C\n\t\u0085y‍z"), "Annaxy‍z");
}

TEST(Markup, NestsStylesAndTypesByShownCharacters) {
  const std::string html = "得到<font color='#00ff00'>【<b>钥匙</b>】</font><br>。";
  EXPECT_THAT(markup::parse(html), testing::ElementsAre(markup::Run{"得到"}, markup::Run{"【", 0x00FF00},
                                                        markup::Run{"钥匙", 0x00FF00, {}, true},
                                                        markup::Run{"】", 0x00FF00}, markup::Run{"\n。"}));
  // The three characters are 得, 到 and 【; the font tag before the bracket is not counted, and its
  // colour still applies.
  EXPECT_THAT(markup::parse(markup::left(html, 3)),
              testing::ElementsAre(markup::Run{"得到"}, markup::Run{"【", 0x00FF00}));
}

TEST(Markup, ShowsEscapedTextAndUnknownTagsLiterally) {
  // The input already holds "&lt;", so escaping has to cover the ampersand as well, or plain()
  // would turn it into "<".
  EXPECT_EQ(markup::plain(markup::escape("<b>&lt;'")), "<b>&lt;'");
  EXPECT_EQ(markup::plain("1<2 <x> &"), "1<2 <x> &");
}

TEST(Base64, MatchesTheStandardAndRefusesOtherText) {
  for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(base64::encode(plain), coded);
    EXPECT_THAT(*base64::decode(coded), testing::ElementsAreArray(std::string(plain)));
  }
  // The first lacks a padding sign, the second has a single letter, whose six bits cannot fill a
  // byte, and the third contains a space.
  for (const char* bad : {"Zg=", "Z===", "Z g="}) EXPECT_FALSE(base64::decode(bad)) << bad;
}

}  // namespace
}  // namespace merrowin

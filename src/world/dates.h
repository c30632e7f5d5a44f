#pragma once

#include <array>
#include <string>
#include <string_view>

/// The days of the past on which something is different, as the time door spells them: YYYYMMDD, 2035 to 2045.
namespace merrowin::dates {

/// The years that the time door reaches.
inline constexpr int kFirstYear = 2035;
inline constexpr int kLastYear = 2045;

/// The past is red and its music frightening.
inline constexpr std::string_view kTragedy = "20421112";
/// The past is rose-coloured and plays the song of life.
inline constexpr std::array<std::string_view, 7> kBirthdays = {"20350616", "20360616", "20370616", "20380616",
                                                               "20390616", "20400616", "20410616"};
/// Card key 13 lies in the flat.
inline constexpr std::string_view kCardKey = "20430308";
/// The flat's front door takes key 81.
inline constexpr std::string_view kKey = "20431001";
/// The way to the platform is open, and the music box shows its clue.
inline constexpr std::string_view kPassage = "20440915";
/// The day on which the music box can be played, for its variants 1 and 2.
inline constexpr std::array<std::string_view, 2> kVariants = {"20450214", "20450707"};

/// The date that the time door is set to.
std::string dialled();
bool isBirthday(std::string_view date);

}  // namespace merrowin::dates

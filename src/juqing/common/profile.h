#pragma once

#include <string>
#include <string_view>

namespace merrowin {

/// What the character card says of someone. A number that is not known is 0.
struct Profile {
  enum Sex { Unknown, Male, Female, Disguised };
  enum AgeKind { Actual, AtDeath, Apparent };

  std::string_view name;
  Sex sex = Unknown;
  int age = 0;
  int month = 0;
  int day = 0;
  int height = 0;
  int weight = 0;
  std::string_view biography{};
  AgeKind ageKind = Actual;

  /// Sex, age, birthday, height and weight, each on a line of its own.
  std::string facts() const;
};

/// For characters 1 to 23. 大明's second outfit is his childhood.
const Profile& profileOf(int character, int outfit);

/// The empty text for a day that does not exist.
std::string_view zodiacSign(int month, int day);

}  // namespace merrowin

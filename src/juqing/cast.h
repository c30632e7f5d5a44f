#pragma once

namespace merrowin::cast {

/// Character numbers. The protagonist of route n is character n.
enum Character : int {
  Narrator = -1,  ///< speaks without a name
  Voice = 0,      ///< the player, the storyteller and anyone else unnamed
  SuYu = 1,
  Annie = 2,
  Daming = 3,
  Xiaoyu = 4,
  LingZi = 5,
  Linglong = 6,
  TrenchCoat = 7,
  Lead = 9,  ///< 殷颉, through whose eyes the warehouse is played
  MedicalTeam = 12,
  Lilia = 13,
  Bavra = 14,
  Margaret = 15,
  Weichen = 23,
};

inline constexpr int kCount = 24;

}  // namespace merrowin::cast

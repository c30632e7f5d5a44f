/*
 * Chooses the tints of the two overlays and the background sounds from the world in force, the
 * room and, in the past, the dialled date. Nothing is remembered here: each call works its answer
 * out afresh, so it has to be asked again after the room, world or date changes.
 */
#include <string>

#include "shell/main_screen.h"
#include "shell/sounds.h"
#include "world/dates.h"
#include "world/room.h"
#include "world/worlds.h"

namespace merrowin {
namespace {

constexpr int kPlatform = 17;
constexpr int kBanquetHall = 55;
constexpr int kEastCorridor = 57;
constexpr int kOpenWard = 71;
constexpr int kDissectingRoom = 117;
constexpr int kTrain = 125;
constexpr int kSewerMiddle = 153;

// The defaults of 1 let an entry name just what differs, as `kDaylight` does with its alpha.
struct Tint {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  void applyTo(const Clip& overlay) const {
    overlay.setTint(red, green, blue);
    overlay.setAlpha(alpha);
  }
};

// `wash` goes to the first overlay and `flashlight` to the second. A world that gives a wash alone
// leaves the second at 1 throughout.
struct WorldTints {
  Tint wash;
  Tint flashlight{};
};

constexpr Tint kDaylight{.alpha = 0.2};
constexpr Tint kOff{.alpha = 0};

Tint pastTint() {
  const std::string date = dates::dialled();
  if (date == dates::kTragedy) return {1, 0, 0, 0.4};
  return dates::isBirthday(date) ? Tint{1, 0, 0.5, 0.3} : Tint{1, 0.5, 0, 0.3};
}

WorldTints darkTints() {
  // The hall counts as lit from every camera, the corridor from camera 3 alone.
  const bool lit = Room::room == kBanquetHall || Room::at(kEastCorridor, 3);
  if (lit) return {kDaylight, kOff};
  if (Main::world == worlds::kCai) return {kOff, {1, 0.75, 0}};
  if (Main::world == worlds::kSheng) return {kOff, {1, 0.5, 0}};
  if (Main::world == worlds::kZhe) return {kOff, {1, 0, 0}};
  // This serves `kGe`, the one dark world left, since `worldTints` comes here for dark worlds
  // alone.
  return {kOff, {1, 0, 1}};
}

WorldTints worldTints() {
  if (Main::world == worlds::kPast) return {pastTint()};
  if (Main::world == worlds::kNightmare) return {{0, 1, 1, 0.5}};
  return worlds::isDark(Main::world) ? darkTints() : WorldTints{kDaylight};
}

std::string_view normalMusic(int room) {
  const bool silentLaboratory = room == 111 || room == 115 || room == 118;
  // Room 75 gets "m_bgm2" and room 85 "m_bgm".
  const bool oddWard = (room >= 71 && room <= 79) || (room >= 91 && room <= 99);
  if (silentLaboratory) return Sounds::kClear;
  if (room == kBanquetHall) return "m_诡异";
  if (room == kDissectingRoom) return "m_恐怖";
  return oddWard ? "m_bgm2" : "m_bgm";
}

}  // namespace

void Room::showWorld(const Clip& xg, const Clip& xg2) {
  const WorldTints tints = worldTints();
  tints.wash.applyTo(xg);
  tints.flashlight.applyTo(xg2);
}

void Room::bgh() {
  // Here a puzzle plays the ambience.
  if (room == kSewerMiddle || room == kTrain) return;
  const bool outside = room == kOpenWard || (room == kPlatform && Main::world == worlds::kPast);
  const bool stormy = room == 91 || (room >= 94 && room <= 96);
  Sounds::f_bgh(outside ? "outside" : stormy ? "雷声" : Sounds::kClear);
}

void Room::bgm() {
  bgh();
  if (Main::world == worlds::kNormal) {
    Sounds::f_bgm(normalMusic(room));
  } else if (Main::world == worlds::kPast) {
    const std::string date = dates::dialled();
    Sounds::f_bgm(date == dates::kTragedy ? "m_恐怖" : "m_bgm2");
    // Asked for second, so that on a birthday this is the last request made.
    if (dates::isBirthday(date)) Sounds::f_bgm("m_生命之歌");
  } else if (Main::world == worlds::kNightmare) {
    Sounds::f_bgm("m_bgm3");
  } else {
    Sounds::f_bgm(room == kBanquetHall ? "m_诡异" : "m_风声2");
  }
}

}  // namespace merrowin

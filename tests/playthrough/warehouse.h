#pragma once

#include <vector>

#include "playthrough/walker.h"

namespace merrowin {

/// The warehouse, chapter by chapter, as someone plays it who knows the way but reads every drawn code off the screen.
class Walkthrough : Walker {
 public:
  using Walker::Walker;

  void start();
  void mendTheMirror();
  void fishInTheWell();
  void reachTheGuardRoom();
  void takeTheSilverRing();
  void ambushTheBoss();
  void readTheKeyNumbers();
  void freeTheOthers();
  /// From the corridor and back to it: washes the mud off the well's wall and reads the calendar under it.
  void uncoverTheCalendar();
  /// The same from the guard room and back to it, right after the silver ring.
  void uncoverTheCalendarAtOnce();
  void exposeTheGang();
  void escape();
  void tryAWrongKey();

  /// Everything before the choice of a key.
  void getTheGoldRing();
  /// Everything, with the achievement.
  void playToTheEscape();

 private:
  void enterSewerFromCell(int cell);
  void backToTheSewer();
  void washTheWell();

  std::vector<int> readMarkers() const;
  void setWheels(const std::vector<int>& angles);
  void pickKey(int ring, int door, int number);
  void readCalendar();
  void arrangeMagnets();

  std::vector<int> opening_;
  std::vector<int> closing_;
  std::vector<int> keyNumbers_;
  /// For each day of September and for each magnet, the thick line that it belongs to, or 0.
  std::vector<int> lineOfDay_;
  std::vector<int> lineOfMagnet_;
};

}  // namespace merrowin

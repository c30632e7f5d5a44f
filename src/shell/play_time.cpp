/*
 * Keeps the play time as one count of seconds, raised by a repeating timer. Stopping halts the
 * timer but keeps the display, whereas ending drops both and leaves the count to be read for the
 * score.
 */
#include "shell/play_time.h"

#include <limits>
#include <string>

namespace merrowin {
namespace {

constexpr int kTickMs = 1000;

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

Time::Time(Clip display) {
  display_ = std::move(display);
  counting_ = true;
}

void Time::startTime() {
  if (!running()) timer_ = Timer::every(kTickMs, tick);
}

void Time::stopTime() { timer_.stop(); }

void Time::endTime() {
  timer_ = {};
  display_ = {};
  counting_ = false;
}

Time::Reading Time::showTime(const Clip& clip) {
  const Reading time = getTime();
  clip.field("h").setText(twoDigits(time.h));
  clip.field("m").setText(twoDigits(time.m));
  clip.field("s").setText(twoDigits(time.s));
  return time;
}

// 3725 seconds give 1, 2 and 5.
Time::Reading Time::getTime() { return {s / 3600, s / 60 % 60, s % 60}; }

void Time::reset() {
  endTime();
  s = 0;
}

void Time::tick() {
  if (!counting_) return;
  // A saved game may bring any count with it.
  if (s < std::numeric_limits<int>::max()) ++s;
  showTime(display_);
}

}  // namespace merrowin

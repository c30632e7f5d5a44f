/*
 * Implements the handles that silence a callback when they are reset or destroyed. Cancelling only
 * changes shared state, the flag of a subscription or the due time of a timer, and leaves the
 * stage's list of timers alone.
 */
#include "stage/listener.h"

#include <algorithm>

#include "stage/internals.h"

namespace merrowin {

Listener& Listener::operator=(Listener&& other) noexcept {
  if (this != &other) {
    reset();
    subscription_ = std::move(other.subscription_);
  }
  return *this;
}

void Listener::reset() {
  if (const auto subscription = std::move(subscription_)) subscription->active = false;
}

Timer::Timer(int intervalMs, std::function<void()> tick) : state_(std::make_shared<State>(State{std::move(tick)})) {
  setInterval(intervalMs);
}

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    stop();
    state_ = std::move(other.state_);
  }
  return *this;
}

Timer Timer::every(int intervalMs, std::function<void()> tick) {
  Timer timer(intervalMs, std::move(tick));
  timer.start();
  return timer;
}

Timer Timer::once(int delayMs, std::function<void()> tick) {
  Timer timer = every(delayMs, std::move(tick));
  // Setting this after the start is early enough, since start() itself never ticks.
  timer.state_->repeats = false;
  return timer;
}

void Timer::start() {
  if (!state_ || running()) return;
  auto& timers = stage().internals().timers;
  // A stopped timer may still be listed. Removing it first avoids a double entry and puts it last
  // in starting order.
  std::erase_if(timers, [this](const auto& timer) { return timer.lock() == state_; });
  timers.push_back(state_);
  state_->due = stage().now() + state_->intervalMs;
}

void Timer::stop() {
  if (state_) state_->due.reset();
}

bool Timer::running() const { return state_ && state_->due; }

void Timer::setInterval(int intervalMs) {
  if (!state_) return;
  state_->intervalMs = std::max(intervalMs, 1);
  // At time 1000 an interval of 250 makes the next tick due at 1250, whatever was due before.
  if (running()) state_->due = stage().now() + state_->intervalMs;
}

}  // namespace merrowin

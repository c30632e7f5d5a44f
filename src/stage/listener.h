#pragma once

#include <functional>
#include <memory>

namespace merrowin {

/// Owns one subscription: the callback is heard until this is reset, assigned to or destroyed, which it may be
/// from inside the callback itself.
class [[nodiscard]] Listener {
 public:
  struct Subscription {
    bool active = true;
  };

  Listener() = default;
  explicit Listener(std::shared_ptr<Subscription> subscription) : subscription_(std::move(subscription)) {}
  Listener(Listener&&) noexcept = default;
  Listener& operator=(Listener&& other) noexcept;
  ~Listener() { reset(); }

  void reset();
  explicit operator bool() const { return subscription_ && subscription_->active; }

 private:
  std::shared_ptr<Subscription> subscription_;
};

/// A repeating timer on the stage's clock. It ticks between frames and ends with this object, which may be
/// stopped, replaced or destroyed from inside its own tick.
class Timer {
 public:
  struct State;

  /// A timer that never ticks.
  Timer() = default;
  /// Made stopped.
  Timer(int intervalMs, std::function<void()> tick);
  Timer(Timer&&) noexcept = default;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { stop(); }

  /// A timer that is already running.
  [[nodiscard]] static Timer every(int intervalMs, std::function<void()> tick);
  /// A running timer that stops at its first tick.
  [[nodiscard]] static Timer once(int delayMs, std::function<void()> tick);

  /// The first tick comes a full interval later. Starting a running timer changes nothing.
  void start();
  void stop();
  bool running() const;
  /// A running timer starts the new interval now.
  void setInterval(int intervalMs);

 private:
  std::shared_ptr<State> state_;
};

}  // namespace merrowin

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/listener.h"

namespace merrowin {

/// Counts itself, so that a test can tell when something stays subscribed.
struct CountedSubscription : Listener::Subscription {
  static inline int alive = 0;

  CountedSubscription() { ++alive; }
  CountedSubscription(const CountedSubscription&) = delete;
  CountedSubscription& operator=(const CountedSubscription&) = delete;
  ~CountedSubscription() { --alive; }
};

/// The listeners to one kind of event. Their handles own them, so a callback may hold on to whatever holds the signal.
template <class... Arguments>
class Signal {
 public:
  using Handler = std::function<void(Arguments...)>;

  Listener connect(Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
    auto slot = std::make_shared<Slot>();
    slot->handler = std::move(handler);
    slots_.push_back(slot);
    return Listener(std::move(slot));
  }

  /// Calls those who listen now, unless they stop before their turn.
  void emit(Arguments... arguments) const {
    const auto listening = slots_;
    for (const auto& each : listening) {
      if (const auto slot = each.lock(); slot && slot->active) slot->handler(arguments...);
    }
  }

 private:
  struct Slot : CountedSubscription {
    Handler handler;
  };

  std::vector<std::weak_ptr<Slot>> slots_;
};

}  // namespace merrowin

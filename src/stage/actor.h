#pragma once

#include <list>
#include <memory>
#include <vector>

#include "stage/clip.h"

namespace merrowin {

class Cast;

/// Something that lives on the stage for a while and ends itself: a panel, an overlay, an effect.
class Actor {
 public:
  Actor() = default;
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  virtual ~Actor();

  /// Ends its listeners and timers and removes its clips at once. The object itself is destroyed only after the
  /// current event, frame or tick, so a handler may dismiss its own actor and go on.
  void dismiss();
  bool dismissed() const { return dismissed_; }

 protected:
  /// These three last until the actor is dismissed.
  void keep(Listener listener);
  Timer& keep(Timer timer);
  Clip keep(Clip clip);

 private:
  friend class Cast;

  void letGo();

  Cast* cast_ = nullptr;
  std::vector<Listener> listeners_;
  std::list<Timer> timers_;
  std::vector<Clip> clips_;
  bool dismissed_ = false;
};

/// Owns actors, and dismisses those that are left when it ends.
class Cast {
 public:
  Cast() = default;
  Cast(const Cast&) = delete;
  Cast& operator=(const Cast&) = delete;
  ~Cast() { clear(); }

  template <class T, class... Arguments>
  T& spawn(Arguments&&... arguments) {
    auto actor = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& spawned = *actor;
    adopt(std::move(actor));
    return spawned;
  }

  /// The newest actor of that type that has not been dismissed, or null. Ask again rather than keep the pointer.
  template <class T>
  T* find() const {
    for (auto actor = actors_.rbegin(); actor != actors_.rend(); ++actor) {
      if (T* found = dynamic_cast<T*>(actor->get()); found) return found;
    }
    return nullptr;
  }

  void clear();

 private:
  friend class Actor;

  void adopt(std::unique_ptr<Actor> actor);
  void retire(const Actor& actor);

  std::vector<std::unique_ptr<Actor>> actors_;
};

/// The code of a clip that names it with `data-class`. It is made with the clip and dismissed with it.
class Behaviour : public Actor {
 public:
  explicit Behaviour(Clip clip) : clip_(std::move(clip)) {}

  /// Runs when the clip enters a frame, its first included, once the frame's children stand.
  virtual void enterFrame(int /*frame*/) {}

 protected:
  const Clip& clip() const { return clip_; }

 private:
  Clip clip_;
};

}  // namespace merrowin

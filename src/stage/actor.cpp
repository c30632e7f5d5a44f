/*
 * Ends actors in two stages, so that one can be dismissed from inside its own handler. `dismiss`
 * first lets go of listeners, timers and clips, then has its `Cast` hand the object over for later
 * destruction.
 */
#include "stage/actor.h"

#include <algorithm>

#include "stage/internals.h"

namespace merrowin {

Actor::~Actor() { letGo(); }

void Actor::dismiss() {
  // The flag is set before anything is let go, so a repeated or nested call does nothing.
  if (std::exchange(dismissed_, true)) return;
  letGo();
  if (cast_) cast_->retire(*this);
}

void Actor::letGo() {
  listeners_.clear();
  // Stopped rather than destroyed: the actor may hold references to them.
  for (Timer& timer : timers_) timer.stop();
  // The list is emptied before the first clip is removed.
  for (const Clip& clip : std::exchange(clips_, {})) clip.remove();
}

void Actor::keep(Listener listener) {
  if (!dismissed_) listeners_.push_back(std::move(listener));
}

Timer& Actor::keep(Timer timer) {
  // Even a stopped timer is stored, because the caller gets a reference; a list keeps it valid as
  // more are added.
  if (dismissed_) timer.stop();
  return timers_.emplace_back(std::move(timer));
}

Clip Actor::keep(Clip clip) {
  if (dismissed_) clip.remove();
  return clips_.emplace_back(std::move(clip));
}

void Cast::adopt(std::unique_ptr<Actor> actor) {
  // An actor may dismiss itself while it is being constructed, and then it never joins the list.
  if (actor->dismissed()) return merrowin::retire(std::move(actor));
  actor->cast_ = this;
  actors_.push_back(std::move(actor));
}

void Cast::retire(const Actor& actor) {
  // The search succeeds because `cast_` is set only on joining, and an actor retires once.
  const auto place = std::ranges::find(actors_, &actor, &std::unique_ptr<Actor>::get);
  auto retired = std::move(*place);
  actors_.erase(place);
  merrowin::retire(std::move(retired));
}

void Cast::clear() {
  while (!actors_.empty()) actors_.back()->dismiss();
}

}  // namespace merrowin

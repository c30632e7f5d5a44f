/*
 * Shares the turns of loops between the calling threads and the helpers. forEach lists a loop that
 * lives on its own stack, and takeTurn claims turns under the mutex but runs them without it.
 */
#include "pool.h"

#include <algorithm>
#include <cstdlib>

namespace bake {

Pool::Pool(int jobs) {
  for (int i = 1; i < jobs; ++i) threads_.emplace_back([this] { serve(); });
}

Pool::~Pool() {
  // The lock ends with this body, before the threads, the last member, are joined; they need it to
  // leave serve.
  const std::lock_guard lock(mutex_);
  closing_ = true;
  changed_.notify_all();
}

int Pool::usualJobs() {
  const char* wanted = std::getenv("MERROWIN_BAKE_JOBS");
  const int jobs = wanted ? std::atoi(wanted) : 0;
  return jobs > 0 ? jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void Pool::forEach(size_t count, const std::function<void(size_t)>& turn) {
  // An empty loop would never be taken off the list.
  if (count == 0) return;
  Loop loop{turn, count};
  std::unique_lock lock(mutex_);
  open_.push_back(&loop);
  changed_.notify_all();
  while (loop.started < count) takeTurn(loop, lock);
  // Helpers may still be inside their turns, and they use the loop on this stack.
  changed_.wait(lock, [&] { return loop.finished == count; });
  if (loop.failure) std::rethrow_exception(loop.failure);
}

void Pool::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || !open_.empty(); });
    if (closing_) return;
    // The oldest loop has the longest turns, and a thread that takes one of them never stands waiting for helpers.
    takeTurn(*open_.front(), lock);
  }
}

void Pool::takeTurn(Loop& loop, std::unique_lock<std::mutex>& lock) {
  // Expects the lock to be held, and returns with it held.
  const size_t index = loop.started++;
  if (loop.started == loop.count) std::erase(open_, &loop);
  std::exception_ptr failure;
  lock.unlock();
  try {
    loop.turn(index);
  } catch (...) {
    failure = std::current_exception();
  }
  lock.lock();
  if (!loop.failure) loop.failure = failure;
  if (++loop.finished == loop.count) changed_.notify_all();
}

}  // namespace bake

#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

/// Threads that share out the turns of loops.
class Pool {
 public:
  /// `jobs` counts the calling thread.
  explicit Pool(int jobs);
  ~Pool();

  /// `MERROWIN_BAKE_JOBS`, or one for each core.
  static int usualJobs();

  /// Calls `turn` with 0 to `count` - 1, returns when all are done and then throws what the first to fail threw.
  /// A turn may run a loop of its own. The caller works on its own loop only, so it may hold a lock meanwhile.
  void forEach(size_t count, const std::function<void(size_t)>& turn);

 private:
  struct Loop {
    const std::function<void(size_t)>& turn;
    size_t count;
    size_t started = 0;
    size_t finished = 0;
    std::exception_ptr failure{};
  };

  void serve();
  void takeTurn(Loop& loop, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Loop*> open_;  ///< Loops with turns to hand out, the newest last.
  bool closing_ = false;
  std::vector<std::jthread> threads_;
};

}  // namespace bake

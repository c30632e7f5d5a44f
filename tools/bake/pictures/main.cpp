/*
 * Runs the baking from the command line: the arguments become one call of bakePictures, which gets
 * showProgress to report through, and the mistakes that it returns go to the error stream. The
 * exit code is 0 without mistakes, 1 with mistakes or after an exception, and 2 when a folder is
 * missing from the arguments.
 */
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "bakery.h"
#include "cache.h"
#include "pool.h"

namespace {

/// Rewrites one line on a terminal, and adds a line now and then to a log.
void showProgress(size_t done, size_t total, const std::string& symbol) {
  using Clock = std::chrono::steady_clock;
  static const bool onTerminal = isatty(STDOUT_FILENO);
  // Starts at the first call, so that call prints nothing unless it is also the last. The last one
  // is printed however little time has passed.
  static Clock::time_point shown = Clock::now();
  const std::chrono::milliseconds pause(onTerminal ? 100 : 5000);
  if (done < total && Clock::now() - shown < pause) return;
  shown = Clock::now();
  std::cout << (onTerminal ? "\r\033[K" : "") << "Baking pictures [" << done << '/' << total << "] " << symbol
            << (onTerminal && done < total ? "" : "\n") << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: bake_pictures ASSETS_DIR DATA_DIR [SYMBOL_PREFIX...]\n";
    return 2;
  }
  try {
    const bake::Outcome outcome = bake::bakePictures({.assets = std::filesystem::weakly_canonical(argv[1]),
                                                      .data = argv[2],
                                                      .cache = bake::Cache::usualFolder(),
                                                      .prefixes = {argv + 3, argv + argc},
                                                      .jobs = bake::Pool::usualJobs(),
                                                      .progress = showProgress});
    for (const std::string& mistake : outcome.mistakes) std::cerr << mistake << '\n';
    return outcome.mistakes.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "bake_pictures: " << error.what() << '\n';
    return 1;
  }
}

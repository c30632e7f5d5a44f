#pragma once

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

/// What a program timed by the benchmark prints once its first frame is on the screen: the steady clock in
/// nanoseconds, which the benchmark compares with when it started the program, the resident memory in KiB, and the
/// window's size.
inline void reportFirstFrame(int width, int height) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::ifstream status("/proc/self/status");
  long residentKiB = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) residentKiB = std::stol(line.substr(6));
  }
  std::printf("%lld %ld %d %d\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), residentKiB, width,
              height);
  std::fflush(stdout);
}

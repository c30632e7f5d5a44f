/*
 * Runs the registered benchmarks once the text code has its character rule, and returns 1 on
 * unrecognized arguments.
 */
#include <benchmark/benchmark.h>

#include "core/text.h"
#include "platform/sdl/unicode.h"

int main(int argc, char** argv) {
  merrowin::text::setCharacterRule(merrowin::sdl::characterSizes);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
